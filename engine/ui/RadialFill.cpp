/*
 * Finds the rim of a pie by casting rays from the pivot to the edge of the unit square, at the
 * start, the end and the corners between.
 */
#include "engine/ui/RadialFill.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Where a ray from `p` (inside the unit square) leaves the square.
Vector2 ExitPoint(Vector2 p, float degrees) {
  const float radians = degrees * Mathf::Deg2Rad;
  const Vector2 d{std::cos(radians), std::sin(radians)};
  constexpr float kTiny = 1e-6f;
  float t = 1e9f;
  // Takes the nearest side the ray heads for; a direction almost parallel to a side would divide
  // by nearly zero, so that side is skipped.
  if (d.x > kTiny) t = std::min(t, (1.0f - p.x) / d.x);
  if (d.x < -kTiny) t = std::min(t, -p.x / d.x);
  if (d.y > kTiny) t = std::min(t, (1.0f - p.y) / d.y);
  if (d.y < -kTiny) t = std::min(t, -p.y / d.y);
  const Vector2 e = p + d * t;
  return {Mathf::Clamp01(e.x), Mathf::Clamp01(e.y)};
}

float Wrap360(float degrees) {
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below.
  const float w = std::fmod(degrees, 360.0f);
  return w < 0.0f ? w + 360.0f : w;
}

}  // namespace

std::vector<Vector2> RadialFillRim(Vector2 pivot, float startDegrees, float sweepDegrees, bool clockwise) {
  std::vector<Vector2> rim;
  if (sweepDegrees <= 0.0f) return rim;
  const float sign = clockwise ? -1.0f : 1.0f;
  // Progress along the sweep of every corner the pie passes.
  std::vector<float> stops{0.0f};
  constexpr Vector2 kCorners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
  for (const Vector2& corner : kCorners) {
    const Vector2 d = corner - pivot;
    if (d.sqrMagnitude() < 1e-8f) continue;
    const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    const float progress = Wrap360(sign * (angle - startDegrees));
    // Without its corner, a triangle would cut straight across it. From the centre, 90 degrees
    // clockwise from 90 gives (0.5, 1), (1, 1), (1, 0.5). Corners at either end of the sweep are
    // dropped as duplicates.
    if (progress > 1e-3f && progress < sweepDegrees - 1e-3f) stops.push_back(progress);
  }
  stops.push_back(sweepDegrees);
  std::sort(stops.begin(), stops.end());
  for (const float progress : stops) rim.push_back(ExitPoint(pivot, startDegrees + sign * progress));
  return rim;
}

}  // namespace Engine
