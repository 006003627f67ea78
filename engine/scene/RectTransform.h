#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace Engine {

// A Transform laid out in its parent's rectangle. Its anchors mark a point or
// an area of the parent rect (0..1 on each axis); the anchored position places
// the pivot relative to the anchor point; the size delta is the size added to
// the anchor area. Without a RectTransform parent it has no parent rect: its
// rect is its size delta and the anchored position is its local position.
//
// Screen point <-> local point conversion needs a canvas and a camera; it
// belongs with them (the UI layer), built on rect() and InverseTransformPoint.
class RectTransform final : public Transform {
 public:
  ENGINE_COMPONENT_KIND(RectTransform, Transform)
  ENGINE_CLONEABLE(RectTransform)
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 position);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size) { Change(sizeDelta_, size); }
  // Lower-left and upper-right corners relative to the anchor corners.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 offset);

  // The rectangle in local space (the pivot at the origin).
  Rect rect() const;
  // Corners in the order lower-left, upper-left, upper-right, lower-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;
  // Sets the size along one axis, keeping the anchors (and the pivot point).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 position) override;

 private:
  friend class GameObject;

  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  // Sets a layout value; a change moves this rect and may move or resize
  // every rect below it.
  void Change(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    InvalidateWorld();
  }
  void RefreshLayout() const override;
  std::optional<Rect> parentRect() const;
  // The point of the parent rect the anchored position is measured from.
  Vector2 anchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Rect rect_;  // kept current with the world placement
};

}  // namespace Engine
