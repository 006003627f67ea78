#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// A 2D shape on the object's plane, for point queries (Physics2D). The shape
// lives in the object's local space: it moves, turns and scales with it.
class Collider2D : public Behaviour {
 public:
  Vector2 offset;          // centre in local units
  bool isTrigger = false;  // triggers answer the queries too

  // Whether the world point (its z ignored) lies inside or on the edge.
  virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  // The world point in this object's local space, on its plane.
  Vector2 ToLocal(Vector2 worldPoint) const;
};

class BoxCollider2D : public Collider2D {
 public:
  ENGINE_CLONEABLE(BoxCollider2D)
  Vector2 size{1.0f, 1.0f};

  bool OverlapPoint(Vector2 worldPoint) const override;
};

// A circle whose radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  ENGINE_CLONEABLE(CircleCollider2D)
  float radius = 0.5f;

  bool OverlapPoint(Vector2 worldPoint) const override;
};

}  // namespace Engine
