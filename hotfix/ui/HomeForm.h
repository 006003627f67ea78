#pragma once

#include "hotfix/ui/HFUGuiForm.h"

namespace QZ::Hotfix {

// The layer's home form (10000): opening it tells the main layer's boot
// loading screen to hide.
class HomeForm : public HFUGuiForm {
 public:
  void OnOpen(const std::any& userData) override;
};

}  // namespace QZ::Hotfix
