/*
 * Initialises, opens and refocuses a form once a name is given.
 */
#include "game/startup/ui/VQXUGuiForm.h"

#include "framework/ui/UIComponent.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

void VQXUGuiForm::OnHotfixInit(const std::string& name, const std::any& userData) {
  // The stored name is the guard: a later call does nothing once it is non-empty.
  if (!m_HotfixUGuiFormName.empty()) return;
  m_HotfixUGuiFormName = name;
  OnInit(userData);
  OnOpen(userData);
  if (Framework::UIComponent* ui = GameEntryBase::UI(); ui != nullptr && UIForm() != nullptr) {
    ui->RefocusUIForm(UIForm(), userData);
  }
}

}  // namespace QZ::Main
