#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

// A value between a minimum and a maximum shown by a fill rect (stretched to
// the value, or its filled image's fill amount) and a handle placed at the
// value. Pressing or dragging in the handle's (or fill's) parent rect sets it.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  ENGINE_CLONEABLE(Slider)
  Slider() = default;

  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect() const;
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const;
  void SetHandleRect(RectTransform* rect);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);

  float value() const;
  // Clamped to min..max (and rounded with wholeNumbers); raises onValueChanged
  // when the value changed.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void RemapRefs(const CloneMap& map) override;

 protected:
  Slider(const Slider& other);
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }

  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Vector2 offset_;  // where in the handle the press began
};

}  // namespace Engine
