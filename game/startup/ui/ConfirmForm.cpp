/*
 * Fills the labels of the confirm dialog, places it on a canvas with its own sorting order and
 * delivers the answer. InitForm stores the action and wires both buttons to OnClick, which takes
 * the action out again, runs it and destroys the dialog. Labels and buttons are tested before use,
 * so a template may lack some of them.
 */
#include "game/startup/ui/ConfirmForm.h"

#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIComponent.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

void ConfirmForm::SetText(const std::string& message, const std::string& confirm, const std::string& cancel) {
  if (MessageText) MessageText->SetText(message);
  if (ConfirmText) ConfirmText->SetText(confirm);
  if (CancelText) CancelText->SetText(cancel);
}

void ConfirmForm::InitForm(bool showCancel, std::function<void(bool)> onClick) {
  // Without a UI component or an instance root the dialog keeps its present parent. The local
  // position and scale are set afterwards, so they count from the final parent.
  if (Framework::UIComponent* ui = GameEntryBase::UI(); ui != nullptr && ui->InstanceRoot() != nullptr) {
    transform()->SetParent(ui->InstanceRoot(), false);
  }
  transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
  transform()->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
  if (Engine::Transform* bg = transform()->Find("bgImage")) bg->SetLocalScale(Engine::Vector3(10.0f, 10.0f, 0.0f));
  // The label's parent is switched, not the label, so everything under that parent shows or hides
  // together.
  if (CancelText && CancelText->transform()->parent() != nullptr) {
    CancelText->transform()->parent()->gameObject()->SetActive(showCancel);
  }
  auto* canvas = gameObject()->GetOrAddComponent<Engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(SortingOrder);

  m_OnClick = std::move(onClick);
  // One pair of listeners, however often the dialog is shown.
  if (OkButton) {
    OkButton->onClick.RemoveAllListeners();
    OkButton->onClick.AddListener([this] { OnClick(true); }, this);
  }
  if (CancelButton) {
    CancelButton->onClick.RemoveAllListeners();
    CancelButton->onClick.AddListener([this] { OnClick(false); }, this);
  }
}

void ConfirmForm::OnClick(bool isConfirm) {
  // Emptying the member before the call means a further click finds no action to run. An empty
  // action just closes the dialog.
  const std::function<void(bool)> action = std::move(m_OnClick);
  m_OnClick = nullptr;
  if (action) action(isConfirm);
  Engine::Destroy(gameObject());
}

}  // namespace QZ::Main
