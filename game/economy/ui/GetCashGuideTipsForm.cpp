/*
 * Plays the tutorial tip in which the bar runs from the player's real red-packet total up to full.
 * OnOpen looks up the withdraw task for the country, sets the starting point and starts the tween,
 * whose updates rewrite the text from the bar's current fill. OnClose must stop that tween, and it
 * also moves an unfinished tutorial on.
 */
#include "game/economy/ui/GetCashGuideTipsForm.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/ui/FormBind.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/RegionInfoManager.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

// Countries without a case of their own share the default task id.
const char* BigTierOf(Country country) {
  switch (country) {
    case Country::India:
      return "Redwithdraw03";
    case Country::Indonesia:
      return "Redwithdraw02";
    default:
      return "Redwithdraw04";
  }
}

}  // namespace

std::string GetCashGuideTipsForm::ProgressText(double x, double cost) {
  // The size of x alone picks the form, and the cost is given in thousands either way: 12000 of
  // 20000 reads "12k/20k", 500 of 20000 reads "500/20k".
  if (x >= 10000) return Framework::TextFormat::Format("{0:N0}k/{1:N0}k", x / 1000, cost / 1000);
  return Framework::TextFormat::Format("{0:N0}/{1:N0}k", x, cost / 1000);
}

void GetCashGuideTipsForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  Text_Close = Get<Engine::Text>(root, "Content/BG/Btn_Close/Text");
  Text_Progress = Get<Engine::Text>(root, "Content/BG/TipsNode/Money/ProgressBG/Text_Progress");
  MoneySlider = Get<Engine::Image>(root, "Content/BG/TipsNode/Money/ProgressBG/ProgressFG");
  Text_Title = Get<Engine::Text>(root, "Content/Title/Text");
  animator = gameObject()->GetComponent<Engine::Animator>();
  Btn_Close = FormBind::Click(root, "Content/BG/Btn_Close", [this] { OnSureClick(); }, this);
}

void GetCashGuideTipsForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  const QZNormalStrategyWithdrawTaskData* task = GetCashManager::Instance().GetNormalStrategyWithdrawTaskData(
      BigTierOf(RegionInfoManager::Instance().GetCountry()), true);
  // Without the task or the bar, the form still opens but nothing is filled in or animated.
  if (task == nullptr || !MoneySlider) return;
  const double total = AssetManager::Instance().LocalHongBaoAllNum;
  const double cost = task->getCostAssets;
  if (Text_Progress) Text_Progress->SetText(ProgressText(total, cost));
  // A task that costs nothing starts with a full bar, which also avoids dividing by zero.
  MoneySlider->SetFillAmount(cost > 0 ? static_cast<float>(total / cost) : 1.0f);
  Engine::Image* slider = MoneySlider.get();
  // Only the picture is animated; the player's balance is not touched.
  Engine::Tweens::FillAmount(slider, 1.0f, FillSeconds)
      .OnUpdate([this, slider, cost] {
        // Works back from the fill to an amount, so text and bar move together: a fill of 0.5 at a
        // cost of 20000 gives 10000 and reads "10k/20k".
        if (Text_Progress) Text_Progress->SetText(ProgressText(cost * slider->fillAmount(), cost));
      })
      .OnComplete([this] {
        if (animator) animator->SetTrigger("IsFull");
      });
}

void GetCashGuideTipsForm::OnClose(bool isShutdown, const std::any& userData) {
  // The tween's callbacks hold plain pointers to this form and its image, so they must not run on
  // after closing.
  if (MoneySlider) Engine::Tweens::KillAll(MoneySlider.get());
  // The next guide step is triggered by closing this tip, but not on shutdown or once the guide is
  // complete.
  if (!isShutdown && !GameDataManager::Instance().GetGameData().mIsCompleteGameGuide) GameManager::Instance().OnGuideStep();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void GetCashGuideTipsForm::RefreshTextUI() {
  if (Text_Close) Text_Close->SetText(GetString("GetCashGuideTipsForm.Text_Close"));
  if (Text_Title) Text_Title->SetText(GetString("GetCashGuideTipsForm.Text_Title"));
}

void GetCashGuideTipsForm::OnSureClick() {
  OnCloseClick();
  QZTalkingDataManager::Instance().OnEvent("New_WithdrwTipsConfirm", true);
}

}  // namespace QZ::Main
