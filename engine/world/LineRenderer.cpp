/*
 * Stores the points of a line and derives their world positions and bounding box. WorldPositions
 * hides the choice between world and local points from bounds.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/assets/Mesh.h"
#include "engine/core/Debug.h"
#include "engine/scene/Transform.h"

namespace Engine {

// A negative count becomes 0; cast directly to size_t it would turn into a huge size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

Vector3 LineRenderer::GetPosition(int index) const {
  // Out of range gives the zero vector, without the error that SetPosition logs.
  return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<Vector3> world;
  world.reserve(positions_.size());
  for (const Vector3& p : positions_) world.push_back(transform()->TransformPoint(p));
  return world;
}

Rect LineRenderer::bounds() const {
  if (!HasContent()) return {};
  const std::vector<Vector3> world = WorldPositions();
  const Rect box = PointBounds(world);
  // Widths 0.2 and 0.6 pad each side by 0.3, so even a level line gets a box with height.
  const float half = std::max(startWidth, endWidth) * 0.5f;
  return {box.x - half, box.y - half, box.width + 2.0f * half, box.height + 2.0f * half};
}

}  // namespace Engine
