/*
 * Hands a form request to the first target present: the replacement opener, then the UI manager. A
 * true result means the request was handed on, not that the form is visible.
 */
#include "game/startup/ui/GameForms.h"

#include <string>

#include "game/startup/ui/UiManager.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

bool GameForms::Open(UIFormId formId, std::any userData, UiFormOpenType openType,
                     std::function<void()> onNotOpened) {
  // Tested first, so a set opener takes the request even when a UI component exists.
  if (const Opener& opener = Instance().opener) {
    opener(formId, std::move(userData), openType);
    return true;
  }
  if (GameEntryBase::UI() != nullptr) {
    UiManager::Instance().OpenUIForm(formId, std::move(userData), openType, std::move(onNotOpened));
    return true;
  }
  QZDebug::Log("No form system: form " + std::to_string(static_cast<int>(formId)) + " not opened");
  return false;
}

}  // namespace QZ::Main
