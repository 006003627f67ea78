#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

// One corner of a UI triangle in the graphic's local space (pivot at the
// origin); uv in 0..1 over the texture, (0,0) bottom-left.
struct UIVertex {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;
};

// The triangles a graphic draws, in its local space.
struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<int> indices;  // three per triangle

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int AddVertex(Vector2 position, Color color, Vector2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // An axis-aligned quad from `min` to `max` showing the uv rectangle.
  void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color) {
    const int a = AddVertex(min, color, uvMin);
    const int b = AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
    const int c = AddVertex(max, color, uvMax);
    const int d = AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
  }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace Engine
