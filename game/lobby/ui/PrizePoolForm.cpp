/*
 * Shows the pool and the player's balance, and lets a full pool be claimed. OnInit binds the box
 * button to OnOpenBox and the back button to closing. RefreshUI redraws from LuckyManager and
 * AssetManager, and runs again on a RefreshUI event and after a claim. IsClickBtn is held from the
 * accepted tap until the claim's callback, so this form runs one claim at a time.
 */
#include "game/lobby/ui/PrizePoolForm.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/lobby/LuckyManager.h"
#include "game/lobby/ui/PrizePoolClaim.h"
#include "game/lobby/ui/SideGameUi.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/UIChange.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

void PrizePoolForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  TitleText = Get<Engine::Text>(root, "Content/ContentNode/PrizePool/BaseText");
  CoinText = Get<Engine::Text>(root, "Content/ContentNode/PrizePool/Coin");
  CoinIcon = Get<Engine::Image>(root, "Content/ContentNode/PrizePool/BaseImage");
  PoolBar = Get<Engine::Image>(root, "Content/ContentNode/Progress/BaseImage/BaseImage_1");
  PoolText = Get<Engine::Text>(root, "Content/ContentNode/Progress/BaseText");
  DescribleText = Get<Engine::Text>(root, "Content/ContentNode/Describle/BaseText");
  SideGameUi::Bind(root, "Content/ContentNode/Box/BaseButton", [this] { OnOpenBox(); }, this);
  SideGameUi::Bind(root, "Content/ButtonArea/BackBtn", [this] { OnCloseClick(); }, this);
}

void PrizePoolForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  if (UIChangeEventArgs && UIChangeEventArgs->EventType == UIChangeEventType::RefreshUI) RefreshUI();
}

void PrizePoolForm::RefreshUI() {
  const LuckyManager& lucky = LuckyManager::Instance();
  const float pool = lucky.luckyData.PrizePoolCount;
  const int cap = lucky.PrizePoolMaxCount();
  if (TitleText) TitleText->SetText(GetString("PrizePoolForm.PrizePool"));
  if (CoinIcon) UIUtils::ReplaceImageInAtlas(CoinIcon.get(), "Common_iconAtlas/qian2", false);
  if (CoinText) CoinText->SetText(QZString::Format("{0:N2}", AssetManager::Instance().LocalHongBaoNum()));
  // A pool of 30 with a cap of 40 fills the bar to 0.75, and the text beside it reads "30/40".
  if (PoolBar) PoolBar->SetFillAmount(pool / static_cast<float>(cap));
  if (PoolText) PoolText->SetText(Framework::TextFormat::Format("{0}/{1}", pool, cap));
  if (DescribleText) DescribleText->SetText(GetString("PrizePoolForm.Describle"));
}

// A full pool is paid through an advert and a real claim, like the bet
// screen's pool button, never by raising the shown balance alone.
void PrizePoolForm::OnOpenBox() {
  const LuckyManager& lucky = LuckyManager::Instance();
  // With a cap of 40, a pool of 39.5 is ignored and one of 40 starts the claim. Taps made while a
  // claim is still waiting are ignored too.
  if (IsClickBtn || lucky.luckyData.PrizePoolCount < static_cast<float>(lucky.PrizePoolMaxCount())) return;
  IsClickBtn = true;
  // The callback holds this reference instead of a bare `this`, since the form may be gone by the
  // time the advert and the claim have answered.
  const Engine::Ref<PrizePoolForm> self(this);
  ClaimPrizePool([self](bool) {
    UIChange::Fire(self.get(), UIChangeEventType::RefreshUI, UIFormId::LuckyForm);
    UIChange::Fire(self.get(), UIChangeEventType::RefreshUI, UIFormId::HomeForm);
    if (!self) return;
    // The flag is released whether or not the claim paid, so a failed claim can be tried again.
    self->IsClickBtn = false;
    self->RefreshUI();
  });
}

}  // namespace QZ::Main
