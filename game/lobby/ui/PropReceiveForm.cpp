/*
 * Shows the received props and settles them when the button is pressed. OnOpen copies the opener's
 * data and builds the icons, and OnClose removes them. OnGetClick adds to the stock, sends the
 * event, runs the action and closes, in that order; closing the form without the button does none
 * of the first three.
 */
#include "game/lobby/ui/PropReceiveForm.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/lobby/ui/PropIcons.h"
#include "game/match/GameDataManager.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/UIChange.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

void PropReceiveForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  Title_Text = Get<Engine::Text>(root, "Content/Title/BaseText");
  GetButton = Get<Engine::Button>(root, "Content/ButtonArea/GetBtn");
  Get_Text = Get<Engine::Text>(root, "Content/ButtonArea/GetBtn/Text");
  propTemp = Get<Engine::GameObject>(root, "Content/Content/IconTemp");
  Content = Get<Engine::Transform>(root, "Content/Content");
  FormFind::SetActive(propTemp, false);
  if (GetButton) GetButton->onClick.AddListener([this] { OnGetClick(); }, this);
}

void PropReceiveForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  PlayBtnSound(OpenSoundId);
  const auto* data = std::any_cast<PropReceiveFormData>(&userData);
  formData = data ? *data : PropReceiveFormData{};
  PropIcons::Build(propTemp, Content.get(), formData.Types, propTs);
}

void PropReceiveForm::RefreshTextUI() {
  if (Title_Text) Title_Text->SetText(GetString("PropReceiveForm.CongratulationsGetting"));
  if (Get_Text) Get_Text->SetText(GetString("Common.Get"));
}

void PropReceiveForm::OnClose(bool isShutdown, const std::any& userData) {
  PropIcons::Clear(propTs);
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void PropReceiveForm::OnGetClick() {
  PlayBtnSound(ButtonSoundId);
  if (formData.NeedAdd) {
    GameDataManager& games = GameDataManager::Instance();
    // Each entry counts on its own: two shield entries of 2 and 3 add 5 in all. Types other than
    // these two add nothing.
    for (const PropData& prop : formData.Types) {
      if (prop.type == PropType::Shield) games.AddShieldNum(prop.count);
      if (prop.type == PropType::LuckyLudo) games.AddLuckyLudo(prop.count);
    }
  }
  // Sent after the stock is raised, so a listener that reads the counts finds the new ones.
  UIChange::Fire(this, UIChangeEventType::TurnTableUpGrade);
  // The local copy keeps the function alive while it runs, even if it leads to formData being
  // replaced, as opening this form again would do.
  const std::function<void()> action = formData.GetAction;
  if (action) action();
  Close(true);
}

}  // namespace QZ::Main
