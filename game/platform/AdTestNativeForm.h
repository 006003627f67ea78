#pragma once

#include "game/startup/ui/MyVQXUGuiForm.h"

namespace QZ::Main {

// Stands in for the native advert on the desktop host (form 10051): shown
// while the advert is held, closed at once when its hold ends.
class AdTestNativeForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(AdTestNativeForm)
  AdTestNativeForm() = default;

  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;

 protected:
  AdTestNativeForm(const AdTestNativeForm& other) : MyVQXUGuiForm(other) {}
};

}  // namespace QZ::Main
