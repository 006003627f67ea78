/*
 * Fires a CloseLoading event through the event component whenever the form opens; without that
 * component the form still opens, but nothing is sent.
 */
#include "hotfix/ui/HomeForm.h"

#include "framework/event/EventComponent.h"
#include "game/startup/UpdateResourceEventArgs.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Hotfix {

void HomeForm::OnOpen(const std::any& userData) {
  HFUGuiForm::OnOpen(userData);
  if (Framework::EventComponent* events = GameEntryBase::Event()) {
    events->Fire(this, Main::UpdateResourceEventArgs::Create(Main::UpdateResourceEventType::CloseLoading));
  }
}

}  // namespace QZ::Hotfix
