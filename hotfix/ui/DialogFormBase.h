#pragma once

#include "hotfix/ui/HFUGuiForm.h"

namespace QZ::Hotfix {

// A layer dialog that closes on a tap of its background "BgImage" (when the
// template gives that child a button; none is added).
class DialogFormBase : public HFUGuiForm {
 public:
  void OnInit(Main::VQXUGuiForm* host, const std::any& userData) override;
  virtual void OnClickBg() { Close(); }
};

}  // namespace QZ::Hotfix
