#pragma once

#include <functional>
#include <string>

namespace QZ::Main {

// What the confirm form (QZConfirmForm) shows and does.
struct ConfirmFormData {
  ConfirmFormData() = default;
  // A notice; the cancel action stays none.
  ConfirmFormData(std::string content, std::function<void()> confirmAction, bool hideCancel,
                  std::string confirmText, std::string title, std::string cancelText);
  // A question with two actions; the cancel button shows.
  ConfirmFormData(std::string content, std::function<void()> confirmAction, std::function<void()> cancelAction,
                  std::string confirmText, std::string cancelText, std::string title);

  // Network failure: title, message and button labels from the dictionary.
  static ConfirmFormData CreateNetWorkRety(std::function<void()> confirmAction);
  // A one-button notice with the localized "Common.Ok".
  static ConfirmFormData CreateNormal(std::string content);

  std::string Title;
  std::string Content;
  std::function<void()> ConfirmAction;
  std::function<void()> CancelAction;
  std::string ConfirmText;
  std::string CancelText;
  bool HideCancel = false;
};

}  // namespace QZ::Main
