/*
 * Hooks the background tap to the virtual OnClickBg, so an override replaces the closing.
 */
#include "hotfix/ui/DialogFormBase.h"

namespace QZ::Hotfix {

void DialogFormBase::OnInit(Main::VQXUGuiForm* host, const std::any& userData) {
  HFUGuiForm::OnInit(host, userData);
  AddButtonListener("BgImage", [this] { OnClickBg(); });
}

}  // namespace QZ::Hotfix
