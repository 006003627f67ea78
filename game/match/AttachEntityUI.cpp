#include "game/match/AttachEntityUI.h"

#include "game/match/UIEntity.h"

namespace QZ::Main {

void AttachEntityUI::OnInit(const std::any& userData) {
  UGuiForm::OnInit(userData);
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
  Close(true);
}

}  // namespace QZ::Main
