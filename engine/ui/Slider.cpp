/*
 * Turns pointer presses and drags into a value between two limits and shows that value by moving
 * the anchors of a fill and a handle. Pointer input runs through UpdateDrag to SetNormalizedValue
 * and on to Set, which clamps, stores, redraws and then notifies. UpdateVisuals works the other
 * way, from the stored value to the anchors, so direction is handled in both places and the two
 * must mirror each other. A press on the handle stores offset_, which later drags subtract.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/events/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
RectTransform* ParentRect(const RectTransform* rect) {
  return rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
}

}  // namespace

// Listeners of onValueChanged and the press offset are not copied, so a clone starts with neither.
Slider::Slider(const Slider& other)
    : Selectable(other),
      IInitializePotentialDragHandler(other),
      IDragHandler(other),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_),
      direction_(other.direction_),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {}

RectTransform* Slider::fillRect() const { return fillRect_.get(); }
RectTransform* Slider::handleRect() const { return handleRect_.get(); }

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  // The value may stay the same while its place in the new range moves: 5 in 0..10 sits at 0.5, in
  // 0..20 at 0.25. Set returns early then, hence the extra UpdateVisuals.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::ClampValue(float value) const {
  float v = Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) v = std::round(v);
  return v;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::Set(float input, bool notify) {
  const float v = ClampValue(input);
  if (value_ == v) return;
  // Stored and drawn before the event, so a listener that reads value() sees the new one.
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a value outside the limits back into range without raising the event.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int ax = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    const Image* image = fill->GetComponent<Image>();
    if (image != nullptr && image->type() == Image::Type::Filled) {
      fill->GetComponent<Image>()->SetFillAmount(n);
      fill->SetAnchorMin({0.0f, 0.0f});
      fill->SetAnchorMax({1.0f, 1.0f});
    } else {
      Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
      if (reverse()) {
        // Reversed, the fill grows from the far end: n = 0.25 gives anchors 0.75 to 1.
        Axis(lo, ax) = 1.0f - n;
      } else {
        Axis(hi, ax) = n;
      }
      fill->SetAnchorMin(lo);
      fill->SetAnchorMax(hi);
    }
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
    // Equal anchors pin the handle to one point along the axis, while across it they still span
    // the parent.
    Axis(lo, ax) = Axis(hi, ax) = reverse() ? 1.0f - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = ParentRect(handleRect_.get());
  if (area == nullptr) area = ParentRect(fillRect_.get());
  if (area == nullptr) return;
  const Rect r = area->rect();
  const float size = AxisOf(r.size(), axis());
  if (size <= 0.0f) return;
  const Canvas* c = FindCanvas(gameObject());
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                c ? c->eventCamera() : nullptr, local)) {
    return;
  }
  // Distance from the area's lower edge, less the grab offset, as a share of its length: 150 along
  // a length of 200 with offset 10 gives 0.7, or 0.3 when reversed.
  float t = Mathf::Clamp01((AxisOf(local - r.position(), axis()) - AxisOf(offset_, axis())) / size);
  SetNormalizedValue(reverse() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  Selectable::OnPointerDown(eventData);
  offset_ = {};
  const Canvas* c = FindCanvas(gameObject());
  const ScreenCamera* camera = c ? c->eventCamera() : nullptr;
  RectTransform* handle = handleRect_.get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, camera)) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, camera, local)) {
      // A press on the handle keeps the value and remembers the grab point, so the handle does not
      // jump under the pointer when the drag starts.
      offset_ = local;
    }
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::RemapRefs(const CloneMap& map) {
  Selectable::RemapRefs(map);
  map.Remap(fillRect_);
  map.Remap(handleRect_);
}

}  // namespace Engine
