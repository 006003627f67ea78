#pragma once

#include "engine/events/Event.h"
#include "engine/events/EventHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"

namespace Engine {

class RectTransform;
class ScreenCamera;

// Moves its content inside its viewport (its own rect when none is set) by
// dragging and the scroll wheel. Clamped movement keeps the content's edges
// from entering the viewport; elastic movement lets them in while dragging
// and springs back; inertia keeps the content gliding after a drag, slowing
// by decelerationRate per second. onValueChanged gets the normalized
// position whenever the content or the view moved.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  ENGINE_CLONEABLE(ScrollRect)
  ScrollRect() = default;

  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const;
  void SetContent(RectTransform* content);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);
  // The viewport, or this object's rect without one.
  RectTransform* viewRect() const;

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }

  // 0 at the left/bottom end, 1 at the right/top end.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  Event<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void RemapRefs(const CloneMap& map) override;

 protected:
  ScrollRect(const ScrollRect& other);
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };

  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // The content's bounds in view space, grown to the view's size when smaller.
  Bounds AdjustedContentBounds(const Bounds& view) const;
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  float NormalizedPosition(int axis) const;
  void UpdatePrevData();
  const ScreenCamera* EventCamera() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Bounds viewBounds_;
  Bounds contentBounds_;
  Bounds prevViewBounds_;
  Bounds prevContentBounds_;
  Vector2 prevPosition_;
  bool hasPrevData_ = false;
};

}  // namespace Engine
