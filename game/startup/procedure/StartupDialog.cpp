#include "game/startup/procedure/StartupDialog.h"

#include "engine/timer/Timer.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/startup/GameEntry.h"
#include "game/startup/ui/ConfirmForm.h"

namespace QZ::Main {

namespace {

constexpr float kRetryWithoutDialogSeconds = 1.0f;

}  // namespace

std::string StartupDialog::Text(const std::string& key) {
  const Framework::LocalizationComponent* localization = GameEntry::Localization();
  return localization ? localization->GetString(key) : "<NoKey>" + key;
}

void StartupDialog::ShowConfirm(const std::string& message, const std::string& confirm, const std::string& cancel,
                                bool showCancel, std::function<void(bool)> onClick) {
  ConfirmForm* dialog = ConfirmForm::Create();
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
