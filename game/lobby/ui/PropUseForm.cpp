/*
 * Asks a yes/no question about spending one prop and carries out the answer. OnInit finds the
 * widgets, OnOpen stores the caller's PropUseFormData and fills the texts, and the two click
 * handlers run the caller's action and close the form. The active state of AdIcon is shared
 * between them: OnOpen sets it from the stock for Shield and LuckyLudo, and OnSureClick reads it
 * to choose between taking a held prop and playing a rewarded advert.
 */
#include "game/lobby/ui/PropUseForm.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lobby/ui/PropIcons.h"
#include "game/match/GameDataManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZMaxAdCallData.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/UIChange.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

void PropUseForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  TitleText = Get<Engine::Text>(root, "Content/Title/BaseText");
  ContentText = Get<Engine::Text>(root, "Content/Content/Text");
  ContentImage = Get<Engine::Image>(root, "Content/Content/Icon");
  CancalButton = Get<Engine::Button>(root, "Content/ButtonArea/Cancal");
  CancalText = Get<Engine::Text>(root, "Content/ButtonArea/Cancal/Text");
  SureButton = Get<Engine::Button>(root, "Content/ButtonArea/Sure");
  SureText = Get<Engine::Text>(root, "Content/ButtonArea/Sure/Text");
  AdIcon = Get<Engine::GameObject>(root, "Content/ButtonArea/Sure/AdIcon");
  if (CancalButton) CancalButton->onClick.AddListener([this] { OnCancalClick(); }, this);
  if (SureButton) SureButton->onClick.AddListener([this] { OnSureClick(); }, this);
}

void PropUseForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // The pointer form of any_cast yields null for a different type, so a wrong or empty argument
  // gives default form data instead of an exception.
  const auto* data = std::any_cast<PropUseFormData>(&userData);
  formData = data ? *data : PropUseFormData{};
  const GameData& game = GameDataManager::Instance().GetGameData();
  if (formData.Type == PropType::Shield || formData.Type == PropType::LuckyLudo) {
    PropIcons::SetSprite(ContentImage.get(), formData.Type);
    const int held = formData.Type == PropType::Shield ? game.mShieldNum : game.mLuckyLudoNum;
    // Holding 0 shields shows the icon, holding 2 hides it. OnSureClick goes by this icon and does
    // not look at the count again.
    FormFind::SetActive(AdIcon, held <= 0);
  }
  if (TitleText) TitleText->SetText(GetString("PropUseForm.UseProp"));
  if (ContentText) ContentText->SetText(formData.Msg);
  if (CancalText) CancalText->SetText(GetString("PropUseForm.No"));
  if (SureText) SureText->SetText(GetString("PropUseForm.Yes"));
  if (AdManager::Instance().HadShowNative()) AdManager::Instance().HideNative();
}

void PropUseForm::OnSureClick() {
  PlayBtnSound(ButtonSoundId);
  if (!AdIcon || !AdIcon->activeSelf()) {
    // The local copy keeps Type and the action unchanged to the end of the branch, even if the
    // action causes formData to be replaced.
    const PropUseFormData data = formData;
    if (data.SureAction) data.SureAction();
    if (data.Type == PropType::Shield) GameDataManager::Instance().AddShieldNum(-1);
    if (data.Type == PropType::LuckyLudo) GameDataManager::Instance().AddLuckyLudo(-1);
    UIChange::Fire(this, UIChangeEventType::RefreshProp);
    Close(true);
    return;
  }
  // Further presses are ignored until the advert callback clears the flag.
  if (IsClickBtn) return;
  IsClickBtn = true;
  // The callback may run after the form is gone, so it holds a Ref and tests it before touching a
  // member.
  const Engine::Ref<PropUseForm> self(this);
  AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "", 0, 0),
                               [self](bool watched, const QZAdResultsData*) {
                                 if (!self) return;
                                 self->IsClickBtn = false;
                                 // An advert that was not watched leaves the form open, with the
                                 // flag already cleared, so the player can press again.
                                 if (!watched) return;
                                 // Calling through a copy keeps the function alive if formData is
                                 // overwritten while it runs.
                                 const std::function<void()> action = self->formData.SureAction;
                                 if (action) action();
                                 self->Close(true);
                               });
}

void PropUseForm::OnCancalClick() {
  PlayBtnSound(ButtonSoundId);
  if (formData.Type == PropType::Shield) QZTalkingDataManager::Instance().OnEvent("Shield_No", true);
  if (formData.Type == PropType::LuckyLudo) QZTalkingDataManager::Instance().OnEvent("GoldDice_No", true);
  const std::function<void()> action = formData.CancalAction;
  if (action) action();
  Close(true);
}

}  // namespace QZ::Main
