/*
 * Runs two small screens: the message that ends the tutorial match and the prompt that offers a
 * lucky dice. The first completes the guide, opens the lobby and quits the match as it opens, and
 * picks a follow-up screen as it closes. The second turns the answer into a UI event or a change
 * of turn and then closes. Both wire their buttons through Bind.
 */
#include "game/match/ui/VictoryTipsForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/ui/GetCashFormData.h"
#include "game/lobby/ReviewForm.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/UiManager.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

// A path without a button binds nothing and reports nothing, so a changed template path shows up
// as a dead button.
void Bind(const Engine::Transform* root, const char* path, std::function<void()> handler, const Engine::Object* owner) {
  if (auto button = Get<Engine::Button>(root, path)) button->onClick.AddListener(std::move(handler), owner);
}

}  // namespace

void VictoryTipsForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  Text_Victory = Get<Engine::Text>(root, "Content/BG/IntroNode/Image/Text_Victory");
  Text_Title = Get<Engine::Text>(root, "Content/Title/Text");
  Text_Close = Get<Engine::Text>(root, "Content/BG/Btn_Close/Text");
  Bind(root, "Content/BG/Btn_Close", [this] { OnSureClick(); }, this);
}

void VictoryTipsForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  GameDataManager& data = GameDataManager::Instance();
  // Limited to an incomplete guide, so opening the form again later neither opens another lobby
  // nor quits another match.
  if (!data.GetGameData().mIsCompleteGameGuide) {
    data.CompleteGameGuide();
    UiManager::Instance().DoOpenUIForm(UIFormId::HomeForm);
    GameStateChangeEventArgs::FireOnHub(this, GameState::QuitGame);
  }
  QZTalkingDataManager::Instance().OnCompleted("GuideStage");
}

void VictoryTipsForm::OnSureClick() {
  // The statements after this use singletons and no members, so they do not rely on the form
  // outliving the close.
  OnCloseClick();
  GameDataManager::Instance().TempCompleteGameGuide = true;
  QZTalkingDataManager::Instance().OnEvent("New_VictoryTipsConfirm", true);
}

void VictoryTipsForm::OnClose(bool isShutdown, const std::any& userData) {
  const RegionInfoManager& region = RegionInfoManager::Instance();
  // Exactly one follow-up is chosen, here in OnClose rather than in OnSureClick, so it does not
  // depend on which action closed the form.
  if (region.IsIDNotNativeFlow()) {
    UiManager::Instance().DoOpenUIForm(UIFormId::GetCashForm, std::any(GetCashFormData{region.GetCountry(), true}));
  } else {
    ReviewForm::ShowOnce();
  }
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void VictoryTipsForm::RefreshTextUI() {
  if (Text_Victory) Text_Victory->SetText(GetString("VictoryTipsForm.Text_Victory"));
  if (Text_Title) Text_Title->SetText(GetString("VictoryTipsForm.Text_Title"));
  if (Text_Close) Text_Close->SetText(GetString("VictoryTipsForm.Text_Close"));
}

void UseLuckyDiceForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  Text_Title = Get<Engine::Text>(root, "Content/Bg_Title/Text_Title");
  Text_Content = Get<Engine::Text>(root, "Content/Text_Content");
  Text_Yes = Get<Engine::Text>(root, "Content/Btn_Yes/Text");
  Text_No = Get<Engine::Text>(root, "Content/Btn_No/Text");
  AdIcon = Get<Engine::GameObject>(root, "Content/Btn_Yes/AdIcon");
  Bind(root, "Content/Btn_Yes", [this] { OnYesClick(); }, this);
  Bind(root, "Content/Btn_No", [this] { OnNoClick(); }, this);
}

void UseLuckyDiceForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // With a stock of 0 the Yes button shows the advert icon, with 1 or more it does not. The stock
  // is read on opening, so a later change does not update the icon.
  SetActive(AdIcon, GameDataManager::Instance().GetGameData().mLuckyLudoNum <= 0);
}

void UseLuckyDiceForm::OnYesClick() {
  PlayBtnSound(ButtonSoundId);
  // The form spends no dice itself; it announces the choice and leaves the rest to whoever handles
  // the event.
  UIChange::Fire(this, UIChangeEventType::UseLuckyDice);
  Close(true);
}

void UseLuckyDiceForm::OnNoClick() {
  PlayBtnSound(ButtonSoundId);
  // Declining changes the rolling team; without this call the prompt would close with the turn
  // left where it was.
  GameManager::Instance().ChangeCurRollTeam();
  Close(true);
}

void UseLuckyDiceForm::RefreshTextUI() {
  if (Text_Title) Text_Title->SetText(GetString("UseLuckyDiceForm.Text_Title"));
  if (Text_Content) Text_Content->SetText(GetString("UseLuckyDiceForm.Text_Content"));
  if (Text_Yes) Text_Yes->SetText(GetString("UseLuckyDiceForm.Text_Yes"));
  if (Text_No) Text_No->SetText(GetString("UseLuckyDiceForm.Text_No"));
}

}  // namespace QZ::Main
