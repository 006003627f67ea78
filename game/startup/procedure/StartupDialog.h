#pragma once

#include <functional>
#include <string>

namespace QZ::Main {

class ConfirmForm;

// The dialogs of the start-up chain, made from the built-in confirm dialog.
class StartupDialog {
 public:
  // The retry dialog: "NetConnectFail" with the button "Retry" (no cancel
  // button); its answer runs `retry`. Without a dialog template the step is
  // retried after a second instead, so the chain never stops silently.
  static void ShowRetry(std::function<void()> retry);
  // The answer (true for confirm) goes to `onClick`; the cancel button
  // shows only when `showCancel`.
  static void ShowConfirm(const std::string& message, const std::string& confirm, const std::string& cancel,
                          bool showCancel, std::function<void(bool)> onClick);
  // The localized text of `key`, shaped for the right-to-left languages
  // ("<NoKey>key" when the dictionary lacks it).
  static std::string Text(const std::string& key);

 private:
  static ConfirmForm* CreateDialog();
};

}  // namespace QZ::Main
