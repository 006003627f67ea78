/*
 * Fills pooled UI change events and reads the form a payload addresses.
 */
#include "game/startup/ui/UIChangeEventArgs.h"

namespace QZ::Main {

UIChangeEventArgs* UIChangeEventArgs::Create(UIChangeEventType eventType, std::any userData) {
  UIChangeEventArgs* e = Acquire();
  e->EventType = eventType;
  e->UserData = std::move(userData);
  return e;
}

std::optional<UIFormId> UIChangeEventArgs::AddressedForm() const {
  // The type must match exactly: a plain int with the same number addresses no form.
  const auto* formId = std::any_cast<UIFormId>(&UserData);
  return formId ? std::optional<UIFormId>(*formId) : std::nullopt;
}

}  // namespace QZ::Main
