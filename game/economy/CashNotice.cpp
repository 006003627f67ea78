/*
 * Opens the confirm form immediately as a notice, resolving the body and button texts from their
 * keys at the moment of the call.
 */
#include "game/economy/CashNotice.h"

#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"

namespace QZ::Main {

namespace {

std::string Localized(const std::string& key) { return LocalizationManager::Instance().GetString(key); }

}  // namespace

void CashNotice::Show(const std::string& contentKey, std::function<void()> confirmAction) {
  GameForms::Open(UIFormId::QZConfirmForm,
                  ConfirmFormData(Localized(contentKey), std::move(confirmAction), true, Localized("Common.Ok"),
                                  Localized("Common.Tip"), "Cancal"),
                  UiFormOpenType::Immediately);
}

void CashNotice::ShowTitled(const std::string& title, const std::string& contentKey) {
  // The title goes in without a lookup, so it must already be in the player's language; nullptr
  // leaves the confirm action empty.
  GameForms::Open(UIFormId::QZConfirmForm,
                  ConfirmFormData(Localized(contentKey), nullptr, true, Localized("Common.Ok"), title, "Cancal"),
                  UiFormOpenType::Immediately);
}

}  // namespace QZ::Main
