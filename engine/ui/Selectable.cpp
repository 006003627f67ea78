/*
 * Tracks pointer, press and selection flags from the event handlers and turns them into one state,
 * whose color tints the target graphic. Each handler updates its flag and then calls ApplyState,
 * which derives the state afresh, so no state is stored that could disagree with the flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Graphic* Selectable::targetGraphic() const { return targetGraphic_.get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

void Selectable::RemapRefs(const CloneMap& map) { map.Remap(targetGraphic_); }

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // A control that can no longer be used must not stay selected, so the selection is cleared
  // before the new tint is applied.
  if (!interactable_ && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == gameObject()) {
    EventSystem::current()->SetSelectedGameObject(nullptr);
  }
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::Awake() {
  // Fills in a graphic from the same object only when none was set, so an explicit choice is kept.
  if (targetGraphic_ == nullptr) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // Flags are reset so that a press or hover from before does not show up after enabling again.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  if (transition == Transition::ColorTint) {
    if (Graphic* g = targetGraphic()) g->SetTintColor(Color::white());
  }
}

// The order is the priority: a control that was clicked and is still under the pointer shows
// Selected, not Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic();
  if (g == nullptr) return;
  Color tint;
  switch (currentSelectionState()) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Selected: tint = colors.selectedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
  }
  const float m = colors.colorMultiplier;
  // The multiplier scales alpha too: 0.5 with a multiplier of 2 becomes 1.
  g->SetTintColor({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  if (IsInteractable() && EventSystem::current()) EventSystem::current()->SetSelectedGameObject(gameObject(), eventData);
  // Set even when not interactable; the state stays Disabled then, but turns to Pressed if
  // interaction is allowed while the button is held and the tint is applied again.
  pointerDown_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  pointerDown_ = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  ApplyState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  ApplyState();
}

}  // namespace Engine
