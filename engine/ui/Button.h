#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Raises onClick when the left button (or a finger) is pressed and released
// over it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  ENGINE_CLONEABLE(Button)
  Button() = default;

  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  Button(const Button&) = default;
};

}  // namespace Engine
