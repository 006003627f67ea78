/*
 * Builds the curve once, when the tween starts, and then writes the point for the play head's time
 * through the setter.
 */
#include "engine/tween/PathTween.h"

namespace Engine {

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, double seconds, PathMode mode,
                     int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      mode_(mode),
      resolution_(resolution) {
  duration = seconds;
}

void PathTween::ReleaseCallbacks() {
  TweenCore::ReleaseCallbacks();
  getter_ = nullptr;
  setter_ = nullptr;
}

// Relative waypoints are offsets from the start, not from each other. The z override comes after
// the offset, so the start's z wins.
void PathTween::Startup() {
  if (!getter_) return;
  const Vector3 start = getter_();
  std::vector<Vector3> points{start};
  for (Vector3 point : waypoints_) {
    if (relative) point += start;
    if (mode_ == PathMode::TopDown2D) point.z = start.z;
    points.push_back(point);
  }
  path_ = CatmullRomPath(std::move(points), resolution_);
}

void PathTween::RenderLoop(int loop, double, double to, bool) {
  if (!setter_) return;
  Vector3 point = path_.PointAt(EasedProgress(to));
  // Loop 2 of a path leading from x = 0 to x = 10 is shifted by 20.
  if (loopType == LoopType::Incremental && loop > 0) {
    point += (path_.points().back() - path_.points().front()) * static_cast<float>(loop);
  }
  setter_(point);
}

}  // namespace Engine
