#pragma once

#include "engine/events/EventHandlers.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"

namespace Engine {

class Graphic;

// Base of the widgets a pointer works: an interactable switch (also turned
// off by a non-interactable canvas group above it), a press/hover state and
// a colour tint of the target graphic that shows the state. A press selects
// the widget in the event system.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable itself and not under a non-interactable canvas group.
  bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void RemapRefs(const CloneMap& map) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other)
      : Behaviour(other),
        transition(other.transition),
        colors(other.colors),
        interactable_(other.interactable_),
        targetGraphic_(other.targetGraphic_) {}

  void Awake() override;
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;
  void ApplyState();

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
};

}  // namespace Engine
