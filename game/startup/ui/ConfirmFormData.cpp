/*
 * Fills the data of a confirm form, either from the caller's texts and actions or, in the two
 * factories, with labels looked up in LocalizationManager. The third constructor argument decides
 * the kind: a bool makes a notice, a function makes a question with its own cancel action.
 */
#include "game/startup/ui/ConfirmFormData.h"

#include "game/startup/localization/LocalizationManager.h"

namespace QZ::Main {

// The trailing texts come in the order confirm, title, cancel, unlike the other constructor. All
// are strings, so the compiler accepts a swapped pair.
ConfirmFormData::ConfirmFormData(std::string content, std::function<void()> confirmAction, bool hideCancel,
                                 std::string confirmText, std::string title, std::string cancelText)
    : Title(std::move(title)),
      Content(std::move(content)),
      ConfirmAction(std::move(confirmAction)),
      ConfirmText(std::move(confirmText)),
      CancelText(std::move(cancelText)),
      HideCancel(hideCancel) {}

// Here the trailing texts run confirm, cancel, title. HideCancel is not set and keeps its default
// of false.
ConfirmFormData::ConfirmFormData(std::string content, std::function<void()> confirmAction,
                                 std::function<void()> cancelAction, std::string confirmText, std::string cancelText,
                                 std::string title)
    : Title(std::move(title)),
      Content(std::move(content)),
      ConfirmAction(std::move(confirmAction)),
      CancelAction(std::move(cancelAction)),
      ConfirmText(std::move(confirmText)),
      CancelText(std::move(cancelText)) {}

// CancelAction stays empty and HideCancel stays false, so the form is told to show a cancel button
// that has no action of its own.
ConfirmFormData ConfirmFormData::CreateNetWorkRety(std::function<void()> confirmAction) {
  const LocalizationManager& texts = LocalizationManager::Instance();
  ConfirmFormData data;
  data.Title = texts.GetString("Common.Tip");
  data.Content = texts.GetString("Common.NetConnectFail");
  data.ConfirmAction = std::move(confirmAction);
  data.ConfirmText = texts.GetString("Common.Retry");
  data.CancelText = texts.GetString("Common.Cancal");
  return data;
}

ConfirmFormData ConfirmFormData::CreateNormal(std::string content) {
  const LocalizationManager& texts = LocalizationManager::Instance();
  return ConfirmFormData(std::move(content), nullptr, true, texts.GetString("Common.Ok"),
                         texts.GetString("Common.Tip"), "Cancal");
}

}  // namespace QZ::Main
