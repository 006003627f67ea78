#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;
class RectTransform;

// How a rotation tween turns: the short way to the end angles (never more
// than 180 degrees on an axis), or through the whole difference of the angles
// (-720 turns twice). A relative rotation always turns by the whole amount.
enum class RotateMode { Fast, FastBeyond360 };

// Tweens of transforms. The transform is each tween's target (for KillAll)
// and its owner: the tween ends silently when the transform is destroyed.
// A null transform gives an empty handle.
namespace Tweens {

Tween Move(Transform* transform, Vector3 to, float duration);
Tween MoveX(Transform* transform, float to, float duration);
Tween MoveY(Transform* transform, float to, float duration);
Tween LocalMove(Transform* transform, Vector3 to, float duration);
Tween LocalMoveX(Transform* transform, float to, float duration);
Tween LocalMoveY(Transform* transform, float to, float duration);
Tween Scale(Transform* transform, Vector3 to, float duration);
Tween Scale(Transform* transform, float to, float duration);
// To euler angles in degrees.
Tween Rotate(Transform* transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

Tween AnchorPos(RectTransform* transform, Vector2 to, float duration);
Tween SizeDelta(RectTransform* transform, Vector2 to, float duration);

// Along a Catmull-Rom curve from the current position through the waypoints.
Tween Path(Transform* transform, std::vector<Vector3> waypoints, float duration, PathMode mode = PathMode::Full3D,
           int resolution = 10);
Tween LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                PathMode mode = PathMode::Full3D, int resolution = 10);

// Punches and shakes of the local position, scale and euler angles; each
// ends exactly where it started.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

}  // namespace Tweens
}  // namespace Engine
