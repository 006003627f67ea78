/*
 * Works out a rectangle from anchors, pivot and size delta against the parent's rectangle, and
 * turns local positions into anchored ones and back. Refreshing the layout asks the parent for its
 * rect, which is refreshed first if stale, so sizes resolve from the top down. Setters go through
 * Change, which marks the placement stale.
 */
#include "engine/scene/RectTransform.h"

namespace Engine {

std::optional<Rect> RectTransform::parentRect() const {
  const auto* p = ComponentCast<RectTransform>(parent());
  if (!p) return std::nullopt;
  return p->rect();
}

// With anchors 0 and 1, pivot 0.25 and a parent rect starting at -100 with width 200, x is -100 +
// 200 * 0.25 = -50.
Vector2 RectTransform::anchorReference() const {
  const std::optional<Rect> p = parentRect();
  if (!p) return Vector2::zero();
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return p->position() + Vector2::Scale(p->size(), anchor);
}

// Anchors 0 to 1, parent width 200 and size delta -20 give width 180; with pivot 0.5 the rect
// starts at x = -90.
void RectTransform::RefreshLayout() const {
  Vector2 size = sizeDelta_;
  if (const std::optional<Rect> p = parentRect()) size += Vector2::Scale(anchorMax_ - anchorMin_, p->size());
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  localToWorldMatrix();  // refreshes rect_ when stale
  return rect_;
}

Vector3 RectTransform::localPosition() const {
  const Vector2 xy = anchorReference() + anchoredPosition_;
  return {xy.x, xy.y, Transform::localPosition().z};
}

// x and y live in the anchored position; the base class keeps z, with its own x and y held at 0.
void RectTransform::SetLocalPosition(Vector3 position) {
  Change(anchoredPosition_, Vector2(position.x, position.y) - anchorReference());
  Transform::SetLocalPosition({0.0f, 0.0f, position.z});
}

Vector3 RectTransform::anchoredPosition3D() const {
  return {anchoredPosition_.x, anchoredPosition_.y, Transform::localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  Change(anchoredPosition_, {position.x, position.y});
  Transform::SetLocalPosition({0.0f, 0.0f, position.z});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Leaves offsetMax in place: with pivot 0.5, size 100 and position 0, going from -50 to -30 gives
// size 80 and position 10, so offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - offsetMin();
  Change(sizeDelta_, sizeDelta_ - change);
  Change(anchoredPosition_, anchoredPosition_ + Vector2::Scale(change, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - offsetMax();
  Change(sizeDelta_, sizeDelta_ + change);
  Change(anchoredPosition_, anchoredPosition_ + Vector2::Scale(change, pivot_));
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0.0f};
  corners[1] = {r.xMin(), r.yMax(), 0.0f};
  corners[2] = {r.xMax(), r.yMax(), 0.0f};
  corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

// The anchor area already supplies part of the size: 150 wanted over a span of 200 stores -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const std::optional<Rect> p = parentRect();
  const Vector2 parentSize = p ? p->size() : Vector2::zero();
  const Vector2 span = Vector2::Scale(anchorMax_ - anchorMin_, parentSize);
  Vector2 sizeDelta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    sizeDelta.x = size - span.x;
  } else {
    sizeDelta.y = size - span.y;
  }
  Change(sizeDelta_, sizeDelta);
}

}  // namespace Engine
