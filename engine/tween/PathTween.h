#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// How a path lies in space: through every coordinate, or flat in the screen
// plane (the object keeps its own z and the points' z is ignored).
enum class PathMode { Full3D, TopDown2D };

// Moves a position along a Catmull-Rom path from where it is at the start
// through the waypoints.
class PathTween final : public TweenCore {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3&)>;

  PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, double seconds, PathMode mode,
            int resolution);
  void ReleaseCallbacks() override;

 protected:
  void Startup() override;
  void RenderLoop(int loop, double from, double to, bool fromInclusive) override;

 private:
  Getter getter_;
  Setter setter_;
  std::vector<Vector3> waypoints_;
  PathMode mode_;
  int resolution_;
  CatmullRomPath path_;
};

}  // namespace Engine
