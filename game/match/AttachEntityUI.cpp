#include "game/match/AttachEntityUI.h"

#include "framework/ui/UIComponent.h"
#include "game/match/UIEntity.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

void AttachEntityUI::OnInit(const std::any& userData) {
  UIFormLogic::OnInit(userData);
  rectTransform_ = dynamic_cast<Engine::RectTransform*>(transform());
  attachEntity_.clear();
}

void AttachEntityUI::ClearAttachEntity() {
  // Despawn takes each entity off the list; a copy keeps the walk steady.
  const std::vector<Engine::Ref<UIEntity>> attached = attachEntity_;
  for (auto it = attached.rbegin(); it != attached.rend(); ++it) {
    if (*it) (*it)->Despawn();
  }
  attachEntity_.clear();
}

void AttachEntityUI::Exit() {
  ClearAttachEntity();
  Framework::UIComponent* ui = GameEntryBase::UI();
  if (ui != nullptr && UIForm() != nullptr) ui->CloseUIForm(UIForm());
}

}  // namespace QZ::Main
