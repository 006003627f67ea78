/*
 * Measures the flat extent of a set of points, ignoring z.
 */
#include "engine/assets/Mesh.h"

#include <algorithm>

namespace Engine {

Rect PointBounds(std::span<const Vector3> points) {
  if (points.empty()) return {};
  // Starting from the first point, not from 0, keeps a box away from the origin tight: (1, 2) and
  // (4, 6) give {1, 2, 3, 4}.
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (const Vector3& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Engine
