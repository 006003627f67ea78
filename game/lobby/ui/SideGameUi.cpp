/*
 * Small helpers over GameForms and FormFind: two open a dialog form immediately with localized
 * text, and the third attaches a click handler to a button found by path. None of them keeps
 * state.
 */
#include "game/lobby/ui/SideGameUi.h"

#include <any>

#include "engine/ui/Button.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"

namespace QZ::Main::SideGameUi {

void Toast(const std::string& key) {
  GameForms::Open(UIFormId::MsgDialogForm, std::any(FormFind::GetString(key)), UiFormOpenType::Immediately);
}

void GiveFailNotice(const std::string& okKey) {
  GameForms::Open(UIFormId::QZConfirmForm,
                  ConfirmFormData(FormFind::GetString("Common.AssetsGiveFail"), [] {}, true, FormFind::GetString(okKey),
                                  FormFind::GetString("Common.Tip"), "Cancal"),
                  UiFormOpenType::Immediately);
}

void Bind(const Engine::Transform* root, const char* path, std::function<void()> handler, const Engine::Object* owner) {
  // A missing button drops the handler silently, so a mistyped path shows up only as a dead
  // button.
  if (auto button = FormFind::Get<Engine::Button>(root, path)) button->onClick.AddListener(std::move(handler), owner);
}

}  // namespace QZ::Main::SideGameUi
