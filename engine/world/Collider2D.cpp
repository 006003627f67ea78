/*
 * Tests whether a world point lies in a box or circle collider. The box brings the point into
 * local space through ToLocal, while the circle is compared in world space.
 */
#include "engine/world/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

Vector2 Collider2D::ToLocal(Vector2 worldPoint) const {
  const Transform* t = transform();
  // Takes the object's own z, as the query point has none.
  return t->InverseTransformPoint({worldPoint.x, worldPoint.y, t->position().z});
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Vector2 p = ToLocal(worldPoint) - offset;
  // A little slack so that a point on an edge, through a rotation, still counts.
  constexpr float kSlack = 1e-5f;
  // The absolute value lets a negative size cover the same area.
  return std::fabs(p.x) <= std::fabs(size.x) * 0.5f + kSlack && std::fabs(p.y) <= std::fabs(size.y) * 0.5f + kSlack;
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  // Scale (2, -3) and radius 0.5 give 1.5; the shape stays a circle under uneven scale.
  const float worldRadius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  const Vector3 centre = t->TransformPoint({offset.x, offset.y, 0.0f});
  const float dx = worldPoint.x - centre.x;
  const float dy = worldPoint.y - centre.y;
  return dx * dx + dy * dy <= worldRadius * worldRadius * (1.0f + 1e-5f);
}

}  // namespace Engine
