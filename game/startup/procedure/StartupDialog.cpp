#include "game/startup/procedure/StartupDialog.h"

#include "engine/timer/Timer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateBuilder.h"
#include "game/startup/BuiltinDataComponentGame.h"
#include "game/startup/GameEntry.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/ui/ConfirmForm.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

constexpr float kRetryWithoutDialogSeconds = 1.0f;

}  // namespace

std::string StartupDialog::Text(const std::string& key) { return LocalizationManager::Instance().GetString(key); }

// A new dialog from the game entry's built-in template; null (logged) when
// the template is missing or carries no dialog.
ConfirmForm* StartupDialog::CreateDialog() {
  const BuiltinDataComponentGame* builtin = GameEntry::BuiltinDataGame();
  const Engine::TemplateAsset* asset = builtin ? builtin->ConfirmFormTemplate() : nullptr;
  Engine::GameObject* dialog = asset ? Engine::TemplateBuilder::Instantiate(*asset) : nullptr;
  ConfirmForm* form = dialog ? dialog->GetComponent<ConfirmForm>() : nullptr;
  if (!form) {
    QZDebug::Error("The built-in confirm dialog template is missing");
    if (dialog) Engine::Destroy(dialog);
  }
  return form;
}

void StartupDialog::ShowConfirm(const std::string& message, const std::string& confirm, const std::string& cancel,
                                bool showCancel, std::function<void(bool)> onClick) {
  ConfirmForm* dialog = CreateDialog();
  if (!dialog) {
    Engine::Timer::Once(kRetryWithoutDialogSeconds, [onClick] { onClick(true); });
    return;
  }
  dialog->SetText(message, confirm, cancel);
  dialog->InitForm(showCancel, std::move(onClick));
}

void StartupDialog::ShowRetry(std::function<void()> retry) {
  ShowConfirm(Text("NetConnectFail"), Text("Retry"), "取消", false, [retry = std::move(retry)](bool) { retry(); });
}

}  // namespace QZ::Main
