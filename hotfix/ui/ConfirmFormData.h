/*
 * Carries the texts and callbacks of one confirm dialog from the code that opens it to the form,
 * which reads them on open and on a button tap.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace QZ::Hotfix {

// What the layer's confirm form shows and runs.
class ConfirmFormData {
 public:
  ConfirmFormData() = default;
  // A notice: no cancel action or text.
  ConfirmFormData(std::string content, std::function<void()> confirmAction, bool hideCancel, std::string confirmText,
                  std::string title)
      : Title(std::move(title)),
        Content(std::move(content)),
        ConfirmAction(std::move(confirmAction)),
        ConfirmText(std::move(confirmText)),
        HideCancel(hideCancel) {}
  // A question with both buttons.
  ConfirmFormData(std::string content, std::function<void()> confirmAction, std::function<void()> cancelAction,
                  std::string confirmText, std::string cancelText, std::string title)
      : Title(std::move(title)),
        Content(std::move(content)),
        ConfirmAction(std::move(confirmAction)),
        CancelAction(std::move(cancelAction)),
        ConfirmText(std::move(confirmText)),
        CancelText(std::move(cancelText)) {}

  std::string Title;
  std::string Content;
  // May be empty, as may CancelAction: the button then just closes the form.
  std::function<void()> ConfirmAction;
  std::function<void()> CancelAction;
  std::string ConfirmText;
  std::string CancelText;
  // Stays false in the question constructor, so the cancel button is shown; the notice constructor
  // takes it as an argument.
  bool HideCancel = false;
};

}  // namespace QZ::Hotfix
