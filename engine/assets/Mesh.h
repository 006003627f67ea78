#pragma once

#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Triangles in local space: vertex positions, one texture coordinate per
// vertex, and three vertex indices per triangle.
class Mesh final : public Object {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

// The x/y box around the points; empty for none.
Rect PointBounds(std::span<const Vector3> points);

}  // namespace Engine
