/*
 * Builds tweens that read and write a transform through a getter and setter pair. The public
 * functions pick the pair, and the helpers Rotation, Vibrate, AxisMove and PathAlong take it as
 * member pointers, so one body serves both world and local values. Both members of a pair must
 * belong to the same space, or the object would jump when the first value is written. The null
 * check sits in the helper where there is one and in the function itself otherwise.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/tween/Vibration.h"

namespace Engine::Tweens {

namespace {

// Moves the start angles by whole turns so that each axis turns at most 180 degrees.
void ShortestTurn(Vector3& start, Vector3& end) {
  // From 350 to 10 the difference is -340, which becomes 20, so the start moves to -10 and the end
  // stays as asked. fmod leaves less than a full turn either way, so one correction is enough. A
  // difference of exactly 180 keeps its direction.
  const auto wrap = [](float& from, float to) {
    float change = std::fmod(to - from, 360.0f);
    if (change > 180.0f) change -= 360.0f;
    if (change < -180.0f) change += 360.0f;
    from = to - change;
  };
  wrap(start.x, end.x);
  wrap(start.y, end.y);
  wrap(start.z, end.z);
}

// Only Fast passes ShortestTurn; the other mode leaves the angles as they are, so a difference
// above 180 degrees is kept. A negative duration counts as 0, which shows the end value on the
// first step.
Tween Rotation(Transform* t, Vector3 to, float duration, RotateMode mode, Vector3 (Transform::*get)() const,
               void (Transform::*set)(Vector3)) {
  if (!t) return {};
  auto core = std::make_shared<ValueTween<Vector3>>(
      [t, get] { return (t->*get)(); }, [t, set](const Vector3& v) { (t->*set)(v); }, to, std::max(0.0f, duration),
      mode == RotateMode::Fast ? ValueTween<Vector3>::Prepare(ShortestTurn) : nullptr);
  return TweenManager::Launch(std::move(core), t);
}

// Takes ownership of the wave and moves it into the tween. The callers build the wave before the
// null check here, so for a null transform it is simply dropped.
Tween Vibrate(Transform* t, VibrationWave wave, float duration, Vector3 (Transform::*get)() const,
              void (Transform::*set)(Vector3)) {
  if (!t) return {};
  return TweenManager::Launch(
      std::make_shared<VibrationTween>([t, get] { return (t->*get)(); }, [t, set](const Vector3& v) { (t->*set)(v); },
                                       std::move(wave), std::max(0.0f, duration)),
      t);
}

// Axis 0 is x and any other value is y.
Tween AxisMove(Transform* t, int axis, float to, float duration, Vector3 (Transform::*get)() const,
               void (Transform::*set)(Vector3)) {
  if (!t) return {};
  return To<float>(
      t, [t, axis, get] { return axis == 0 ? (t->*get)().x : (t->*get)().y; },
      [t, axis, get, set](float value) {
        // Reads the vector afresh at each write and changes one coordinate: (3, 7, 1) with x set
        // to 5 becomes (5, 7, 1). That lets MoveX and MoveY run together on one transform; a
        // vector stored at the start would undo the other tween's steps.
        Vector3 p = (t->*get)();
        (axis == 0 ? p.x : p.y) = value;
        (t->*set)(p);
      },
      to, duration);
}

// The getter is read when the tween starts, not here, so the path begins where the transform is
// after any delay.
Tween PathAlong(Transform* t, std::vector<Vector3> waypoints, float duration, PathMode mode, int resolution,
                Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
  if (!t) return {};
  return TweenManager::Launch(
      std::make_shared<PathTween>([t, get] { return (t->*get)(); }, [t, set](const Vector3& v) { (t->*set)(v); },
                                  std::move(waypoints), std::max(0.0f, duration), mode, resolution),
      t);
}

}  // namespace

// Writes all three coordinates, so when it runs beside a MoveX or MoveY on the same transform, the
// later write of a frame stands.
Tween Move(Transform* t, Vector3 to, float duration) {
  if (!t) return {};
  return To<Vector3>(
      t, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration);
}

Tween MoveX(Transform* t, float to, float duration) {
  return AxisMove(t, 0, to, duration, &Transform::position, &Transform::SetPosition);
}

Tween MoveY(Transform* t, float to, float duration) {
  return AxisMove(t, 1, to, duration, &Transform::position, &Transform::SetPosition);
}

Tween LocalMove(Transform* t, Vector3 to, float duration) {
  if (!t) return {};
  return To<Vector3>(
      t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, to, duration);
}

Tween LocalMoveX(Transform* t, float to, float duration) {
  return AxisMove(t, 0, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween LocalMoveY(Transform* t, float to, float duration) {
  return AxisMove(t, 1, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween Scale(Transform* t, Vector3 to, float duration) {
  if (!t) return {};
  return To<Vector3>(
      t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to, duration);
}

// Sets the same end on all axes: a scale of (1, 2, 1) sent to 3 ends at (3, 3, 3). The null check
// is in the overload it calls.
Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

Tween Rotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  return Rotation(t, to, duration, mode, &Transform::eulerAngles, &Transform::SetEulerAngles);
}

Tween LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  return Rotation(t, to, duration, mode, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
}

Tween AnchorPos(RectTransform* t, Vector2 to, float duration) {
  if (!t) return {};
  return To<Vector2>(
      t, [t] { return t->anchoredPosition(); }, [t](const Vector2& v) { t->SetAnchoredPosition(v); }, to, duration);
}

Tween SizeDelta(RectTransform* t, Vector2 to, float duration) {
  if (!t) return {};
  return To<Vector2>(
      t, [t] { return t->sizeDelta(); }, [t](const Vector2& v) { t->SetSizeDelta(v); }, to, duration);
}

// The waypoints are read as world positions here and as local positions in LocalPath; relative
// ones are offsets in that same space.
Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathMode mode, int resolution) {
  return PathAlong(t, std::move(waypoints), duration, mode, resolution, &Transform::position, &Transform::SetPosition);
}

Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathMode mode, int resolution) {
  return PathAlong(t, std::move(waypoints), duration, mode, resolution, &Transform::localPosition,
                   &Transform::SetLocalPosition);
}

// Works on the local position, as the shake does, so it writes the same value as a LocalMove
// running beside it.
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Vibrate(t, PunchWave(punch, vibrato, elasticity), duration, &Transform::localPosition,
                 &Transform::SetLocalPosition);
}

Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Vibrate(t, PunchWave(punch, vibrato, elasticity), duration, &Transform::localScale,
                 &Transform::SetLocalScale);
}

// Goes through Vibrate and not Rotation, so the angles are not passed through ShortestTurn.
Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Vibrate(t, PunchWave(punch, vibrato, elasticity), duration, &Transform::localEulerAngles,
                 &Transform::SetLocalEulerAngles);
}

// The duration goes in twice, to the wave and to the tween that plays it; a change to one has to
// reach the other.
Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Vibrate(t, ShakeWave(strength, duration, vibrato, randomness, fadeOut), duration, &Transform::localPosition,
                 &Transform::SetLocalPosition);
}

Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Vibrate(t, ShakeWave(strength, duration, vibrato, randomness, fadeOut), duration, &Transform::localScale,
                 &Transform::SetLocalScale);
}

Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Vibrate(t, ShakeWave(strength, duration, vibrato, randomness, fadeOut), duration,
                 &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
}

}  // namespace Engine::Tweens
