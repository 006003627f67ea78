/*
 * Lets the base class handle each UI change first, then closes the form on CloseTestAdNative.
 */
#include "game/platform/AdTestNativeForm.h"

namespace QZ::Main {

void AdTestNativeForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  if (UIChangeEventArgs != nullptr && UIChangeEventArgs->EventType == UIChangeEventType::CloseTestAdNative)
    Close(true);  // no fade
}

}  // namespace QZ::Main
