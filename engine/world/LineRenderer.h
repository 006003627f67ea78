#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/Renderer.h"

namespace Engine {

// Draws a line through its points, `startWidth` wide at the first and
// `endWidth` at the last (world units), coloured from startColor to
// endColor. The points are world positions, or local ones without
// useWorldSpace.
class LineRenderer : public Renderer {
 public:
  ENGINE_CLONEABLE(LineRenderer)
  LineRenderer() = default;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin; fewer drops the last ones.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  // Ignored (with an error on the log) for an index out of range.
  void SetPosition(int index, Vector3 position);
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }
  // The points in world space.
  std::vector<Vector3> WorldPositions() const;

  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;

  Rect bounds() const override;
  bool HasContent() const override { return positions_.size() >= 2; }

 protected:
  LineRenderer(const LineRenderer&) = default;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace Engine
