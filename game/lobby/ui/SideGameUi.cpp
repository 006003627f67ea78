#include "game/lobby/ui/SideGameUi.h"

#include <algorithm>
#include <any>

#include "engine/ui/Button.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/clock/DateTime.h"
#include "runtime/util/QZString.h"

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
  if (auto button = FormFind::Get<Engine::Button>(root, path)) button->onClick.AddListener(std::move(handler), owner);
}

std::string HoursMinutesSeconds(int64_t ticks) {
  const int64_t seconds = std::max<int64_t>(0, ticks / DateTime::TicksPerSecond);
  return QZString::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace QZ::Main::SideGameUi
