/*
 * Passes a left click on to onClick while the button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/events/PointerEventData.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Engine
