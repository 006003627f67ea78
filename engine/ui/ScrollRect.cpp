/*
 * Turns drags, wheel steps and leftover velocity into positions for the content, measured in the
 * view rect's local space. The drag and scroll handlers move the content at once; LateUpdate then
 * springs or glides it, samples the velocity during a drag and raises onValueChanged. They share
 * viewBounds_ and contentBounds_, which UpdateBounds caches and CalculateOffset reads, so the
 * bounds must be fresh before an offset is asked for. The prev fields hold the state as of the
 * last notification, against which LateUpdate detects a change.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/events/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

// Axis 0 is x and any other value is y; this overload returns a reference, so assigning to At(v,
// axis) changes the vector itself.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a drag past the edge moves the content: less and less the further
// it goes, never more than the view size.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
  // For 100 units of overstretch on a view of 200: 1 - 1 / 1.275 is about 0.216, so the content
  // moves about 43 units.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates e^-x without calling exp. With smoothTime 0.1 and dt 0.02, x is 0.4 and this
  // gives about 0.67; from rest at 0 towards 10, the step then ends near 0.62 with velocity near
  // 54.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step reached or passed the target from the side it started on; it then lands
  // exactly there and the velocity becomes 0. The division needs dt above 0, which LateUpdate
  // checks.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = (output - target) / dt;
  }
  return output;
}

}  // namespace

// Copies settings and references only. Velocity, drag state and cached bounds start at their
// defaults, and listeners of onValueChanged are not carried over. The references still name the
// source's objects until RemapRefs runs.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      content_(other.content_),
      viewport_(other.viewport_) {}

RectTransform* ScrollRect::content() const { return content_.get(); }
void ScrollRect::SetContent(RectTransform* content) { content_ = content; }
RectTransform* ScrollRect::viewport() const { return viewport_.get(); }
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return v;
  return ComponentCast<RectTransform>(transform());
}

void ScrollRect::RemapRefs(const CloneMap& map) {
  map.Remap(content_);
  map.Remap(viewport_);
}

const ScreenCamera* ScrollRect::EventCamera() const {
  const Canvas* c = FindCanvas(gameObject());
  return c ? c->eventCamera() : nullptr;
}

// Forgetting the previous data makes the next LateUpdate with a content raise onValueChanged even
// if nothing moved.
void ScrollRect::OnEnable() {
  hasPrevData_ = false;
  velocity_ = {};
}

// Ends a drag in progress: OnDrag ignores further events until a new OnBeginDrag, even if the
// component is enabled again in between.
void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = viewRect();
  if (view == nullptr) return {};
  const Rect r = view->rect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* view = viewRect();
  const RectTransform* content = content_.get();
  if (view == nullptr || content == nullptr) return {};
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  // Starts as an inverted box so that the first corner replaces both ends. Taking all four corners
  // gives an upright box around the content even when it is rotated relative to the view.
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{-lo.x, -lo.y};
  for (const Vector3& corner : corners) {
    const Vector3 p = view->InverseTransformPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi};
}

ScrollRect::Bounds ScrollRect::AdjustedContentBounds(const Bounds& view) const {
  const Bounds bounds = ContentBounds();
  if (content_ == nullptr) return bounds;
  // Content smaller than the view is taken as the view's size, placed by its pivot.
  Vector2 size = bounds.size();
  Vector2 center = (bounds.min + bounds.max) * 0.5f;
  const Vector2 pivot = content_->pivot();
  const Vector2 excess = view.size() - size;
  for (int axis = 0; axis < 2; ++axis) {
    if (At(excess, axis) > 0.0f) {
      // Keeps the pivot side in place while the box grows. In a view from -100 to 100, content
      // from 50 to 100 with pivot 1 has center 75 and excess 150; the center moves to 0 and the
      // box becomes -100 to 100, so no offset is needed.
      At(center, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(view.size(), axis);
    }
  }
  return {center - size * 0.5f, center + size * 0.5f};
}

void ScrollRect::UpdateBounds() {
  // The view comes first because the content's box is grown to its size.
  viewBounds_ = ViewBounds();
  contentBounds_ = AdjustedContentBounds(viewBounds_);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const bool enabled[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float min = At(contentBounds_.min, axis) + At(delta, axis);
    const float max = At(contentBounds_.max, axis) + At(delta, axis);
    const float maxOffset = At(viewBounds_.max, axis) - max;
    const float minOffset = At(viewBounds_.min, axis) - min;
    // The left edge is tested first horizontally and the top edge first vertically, so that edge
    // decides if both tests should pass.
    if (axis == 0) {
      if (minOffset < -0.001f) {
        At(offset, axis) = minOffset;
      } else if (maxOffset > 0.001f) {
        At(offset, axis) = maxOffset;
      }
    } else {
      if (maxOffset > 0.001f) {
        At(offset, axis) = maxOffset;
      } else if (minOffset < -0.001f) {
        At(offset, axis) = minOffset;
      }
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.get();
  if (content == nullptr) return;
  const Vector2 current = content->anchoredPosition();
  // A disabled axis keeps its current coordinate, so callers may pass a full position without
  // checking the flags.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

float ScrollRect::NormalizedPosition(int axis) const {
  const Bounds view = ViewBounds();
  const Bounds content = AdjustedContentBounds(view);
  const float contentSize = At(content.size(), axis);
  const float viewSize = At(view.size(), axis);
  const float viewMin = At(view.min, axis);
  const float contentMin = At(content.min, axis);
  // With nothing to scroll, the division below would be by zero or a negative length, so the
  // result is just one end or the other.
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
  // The share of the hidden length lying before the view: content from -200 to 200 in a view from
  // -100 to 100 gives 100 / 200 = 0.5.
  return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

// Inverse of NormalizedPosition: finds where the content's min edge must lie and shifts the local
// position by the difference. With view min -100, hidden length 200 and value 0.5, that edge goes
// to -200. The value is not clamped, and the horizontal and vertical flags are not consulted.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.get();
  if (content == nullptr) return;
  UpdateBounds();
  const float hiddenLength = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  const float contentMinPosition = At(viewBounds_.min, axis) - value * hiddenLength;
  Vector3 local = content->localPosition();
  const float current = axis == 0 ? local.x : local.y;
  const float target = current + contentMinPosition - At(contentBounds_.min, axis);
  if (std::fabs(current - target) > 0.01f) {
    (axis == 0 ? local.x : local.y) = target;
    content->SetLocalPosition(local);
    // Drops the glide on this axis, which would otherwise carry the content away from the position
    // just set.
    At(velocity_, axis) = 0.0f;
    UpdateBounds();
  }
}

// Stops a glide as soon as a left-button drag becomes possible, before OnBeginDrag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || content_ == nullptr) return;
  UpdateBounds();
  // The conversion's result is not checked here, so the start point is cleared first rather than
  // left over from an earlier drag.
  pointerStartLocalCursor_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, EventCamera(),
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() || content_ == nullptr) return;
  Vector2 localCursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, EventCamera(),
                                                                localCursor)) {
    return;
  }
  UpdateBounds();
  // Measured from the start of the drag, not from the last event, so the edge correction and
  // rubber effect do not build up from one event to the next.
  Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  // Brings the content back to the edge, which is all Clamped needs. Elastic then gives part of it
  // back: with an offset of -100 on a view of 200, the content rests about 43 units past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      if (At(offset, axis) != 0.0f) {
        At(position, axis) -= RubberDelta(At(offset, axis), At(viewBounds_.size(), axis));
      }
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || content_ == nullptr) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  delta.y *= -1.0f;  // wheel up shows what is above: the content moves down
  if (vertical && !horizontal) {
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel can
    // scroll a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  // Stays set until the end of the next LateUpdate, where it makes the spring three times slower.
  if (eventData.IsScrolling()) scrolling_ = true;
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
  // Only Clamped is corrected here; Elastic may overshoot and is pulled back by LateUpdate.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (content == nullptr) return;
  UpdateBounds();
  // Unscaled time keeps the spring and glide running when the game's time scale is 0.
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  // A held drag owns the position, so neither spring nor glide acts until it ends.
  if (dt > 0.0f && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
        float speed = At(velocity_, axis);
        const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, smoothTime, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a
        // velocity of 1000 falls to about 367 after half a second and 135 after a full one.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    // prevPosition_ must still hold the earlier position here, so this comes before
    // UpdatePrevData. The blend smooths out jerky input: at dt 0.02 the velocity moves 20% of the
    // way to the new sample, and what it holds at release starts the glide.
    const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
  }
  if (!hasPrevData_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      content->anchoredPosition() != prevPosition_) {
    onValueChanged.Invoke(normalizedPosition());
    UpdatePrevData();
  }
  scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
  // Runs after the listeners of onValueChanged, which may have cleared the content, hence the new
  // test.
  prevPosition_ = content_ ? content_->anchoredPosition() : Vector2{};
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrevData_ = true;
}

}  // namespace Engine
