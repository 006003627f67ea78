#include "game/startup/ui/ConfirmForm.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIComponent.h"
#include "game/startup/BuiltinDataComponentGame.h"
#include "game/startup/GameEntry.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

ConfirmForm* ConfirmForm::Create() {
  const BuiltinDataComponentGame* builtin = GameEntry::BuiltinDataGame();
  const Engine::TemplateAsset* asset = builtin ? builtin->ConfirmFormTemplate() : nullptr;
  Engine::GameObject* dialog = asset ? Engine::TemplateBuilder::Instantiate(*asset) : nullptr;
  ConfirmForm* form = dialog ? dialog->GetComponent<ConfirmForm>() : nullptr;
  if (!form) {
    QZDebug::Error("ConfirmForm: the built-in confirm dialog template is missing");
    if (dialog) Engine::Destroy(dialog);
  }
  return form;
}

void ConfirmForm::SetText(const std::string& message, const std::string& confirm, const std::string& cancel) {
  if (MessageText) MessageText->SetText(message);
  if (ConfirmText) ConfirmText->SetText(confirm);
  if (CancelText) CancelText->SetText(cancel);
}

void ConfirmForm::InitForm(bool showCancel, std::function<void(bool)> onClick) {
  Engine::Transform* self = transform();
  if (Framework::UIComponent* ui = GameEntry::UI()) self->SetParent(ui->InstanceRoot(), false);
  self->SetLocalPosition(Engine::Vector3::zero());
  self->SetLocalScale(Engine::Vector3::one());
  if (Engine::Transform* background = self->Find("bgImage")) background->SetLocalScale({10.0f, 10.0f, 0.0f});
  if (CancelText) {
    if (Engine::Transform* cancel = CancelText->transform()->parent()) cancel->gameObject()->SetActive(showCancel);
  }
  if (auto* canvas = gameObject()->GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
  m_OnClick = std::move(onClick);
  if (OkButton) OkButton->onClick.AddListener([this] { OnClick(true); }, this);
  if (CancelButton) CancelButton->onClick.AddListener([this] { OnClick(false); }, this);
}

void ConfirmForm::OnClick(bool isConfirm) {
  if (auto onClick = std::exchange(m_OnClick, nullptr)) onClick(isConfirm);
  Engine::Destroy(gameObject());
}

void ConfirmForm::RemapRefs(const Engine::CloneMap& map) {
  map.Remap(MessageText);
  map.Remap(ConfirmText);
  map.Remap(CancelText);
  map.Remap(CancelButton);
  map.Remap(OkButton);
}

}  // namespace QZ::Main
