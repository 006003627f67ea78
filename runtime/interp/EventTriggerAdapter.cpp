#include "runtime/interp/EventTriggerAdapter.h"

namespace QZ {

// In the order of Engine::EventTriggerType.
std::array<ForwardedMethod, EventTriggerAdapter::Adaptor::kHandlerCount> EventTriggerAdapter::Adaptor::MakeHandlers() {
  return {ForwardedMethod{"OnPointerEnter", 1}, ForwardedMethod{"OnPointerExit", 1},
          ForwardedMethod{"OnPointerDown", 1},  ForwardedMethod{"OnPointerUp", 1},
          ForwardedMethod{"OnPointerClick", 1}, ForwardedMethod{"OnDrag", 1},
          ForwardedMethod{"OnDrop", 1},         ForwardedMethod{"OnScroll", 1},
          ForwardedMethod{"OnUpdateSelected", 1}, ForwardedMethod{"OnSelect", 1},
          ForwardedMethod{"OnDeselect", 1},     ForwardedMethod{"OnMove", 1},
          ForwardedMethod{"OnInitializePotentialDrag", 1}, ForwardedMethod{"OnBeginDrag", 1},
          ForwardedMethod{"OnEndDrag", 1},      ForwardedMethod{"OnSubmit", 1},
          ForwardedMethod{"OnCancel", 1}};
}

void EventTriggerAdapter::Adaptor::Forward(Engine::EventTriggerType type, Engine::BaseEventData& data) {
  handlers_[static_cast<size_t>(type)].Call(*this, {&data});
}

}  // namespace QZ
