/*
 * Shows how far the local red-packet total stands from the cost of the country's withdraw task,
 * and lets the player push it forward. OnOpen picks the free or the advert variant through the
 * AdIcon's active state, which the click reads back to choose its path. Both paths meet in
 * SpeedUpProgress, which books the claim, and go on to PlayFill, which animates the bar and closes
 * the form after a pause. IsClickBtn blocks a second boost until a step fails or the closing timer
 * fires, and mPlayAiming blocks the close button during the fill.
 */
#include "game/economy/ui/AssetProgressForm.h"

#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/RewardDampManager.h"
#include "game/lobby/GuideManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/GameForms.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr const char* kProgressAdd = "ProgressAdd";
constexpr int kFillSound = 21;

bool GuideComplete() { return GameDataManager::Instance().GetGameData().mIsCompleteGameGuide; }

// A null task and a cost of 0 both count as no cost. ShowProgress and PlayFill ask this before
// they divide by the cost.
bool HasCost(const QZNormalStrategyWithdrawTaskData* task) { return task != nullptr && task->getCostAssets > 0.0; }

}  // namespace

// The value alone picks the format; the cost is in thousands either way. N0 drops the decimals, so
// 12400 of 20000 reads 12k/20k.
std::string AssetProgressForm::ProgressText(double value, double cost) {
  if (value >= 10000) return Framework::TextFormat::Format("{0:N0}k/{1:N0}k", value / 1000, cost / 1000);
  return Framework::TextFormat::Format("{0:N0}/{1:N0}k", value, cost / 1000);
}

std::string AssetProgressForm::TargetText(double cost) { return Framework::TextFormat::Format("{0:N0}k", cost / 1000); }

// The default id is set ahead of the switch, so the USA and a country without a case keep it.
// Callers test the result with HasCost before using it.
const QZNormalStrategyWithdrawTaskData* AssetProgressForm::TierTask() {
  const char* id = "Redwithdraw04";
  switch (RegionInfoManager::Instance().GetCountry()) {
    case Country::Indonesia:
      id = "Redwithdraw02";
      break;
    case Country::India:
      id = "Redwithdraw03";
      break;
    case Country::USA:
      break;
  }
  return GetCashManager::Instance().GetNormalStrategyWithdrawTaskData(id, true);
}

void AssetProgressForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  Content = Get<Engine::Transform>(root, "Content");
  AnimationTransform = Content;
  Text_Title = Get<Engine::Text>(root, "Content/Title/Text");
  Text_Target = Get<Engine::Text>(root, "Content/BG/MoneyNode/Text_Target");
  Text_Progress = Get<Engine::Text>(root, "Content/BG/MoneyNode/ProgressBG/Text_Progress");
  MoneySlider = Get<Engine::Image>(root, "Content/BG/MoneyNode/ProgressBG/ProgressFG");
  Btn_SpeedUp = Get<Engine::Button>(root, "Content/BG/Btn_SpeedUp");
  AdIcon = Get<Engine::GameObject>(root, "Content/BG/Btn_SpeedUp/AdIcon");
  Text_SpeedUp = Get<Engine::Text>(root, "Content/BG/Btn_SpeedUp/Text");
  Btn_Close = Get<Engine::Button>(root, "Content/Title/Btn_Close");
  if (Btn_SpeedUp) Btn_SpeedUp->onClick.AddListener([this] { OnSpeedUpClick(); }, this);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { OnCloseClick(); }, this);
}

// Holds only for the first opening in the process, with the tutorial unfinished and no ProgressAdd
// claim done. It is meaningful only after OnOpen has counted the current opening.
bool AssetProgressForm::FreeTutorialBoost() const {
  return !GuideComplete() && AssetManager::Instance().GetAssetMissionTimesDone(kProgressAdd, true) == 0 &&
         openTimes == 1;
}

void AssetProgressForm::OnOpen(const std::any& userData) {
  mPlayAiming = false;
  // Must come before FreeTutorialBoost, which expects 1 during the first opening. The counter is
  // static, so it is shared by all instances of the form.
  ++openTimes;
  MyVQXUGuiForm::OnOpen(userData);
  const bool withAdvert = !FreeTutorialBoost();
  SetActive(AdIcon, withAdvert);
  // The free boost cannot be declined, so the close button disappears together with the advert
  // icon.
  SetActive(Btn_Close, withAdvert);
  ShowProgress(AssetManager::Instance().LocalHongBaoAllNum);
  const Engine::Ref<AssetProgressForm> self(this);
  // The answer may come after the form is gone, hence the Ref. The content moves up by 200 while a
  // native advert shows and otherwise goes back to 0, which also undoes the shift of an earlier
  // opening.
  AdManager::Instance().ShowNative([self](bool, const QZAdResultsData*) {
    if (!self || !self->Content) return;
    const float y = AdManager::Instance().HadShowNative() ? NativeAdHeight : 0.0f;
    self->Content->SetLocalPosition(Engine::Vector3(0.0f, y, 0.0f));
  });
}

void AssetProgressForm::ShowProgress(double value) {
  const QZNormalStrategyWithdrawTaskData* task = TierTask();
  if (!HasCost(task)) {
    if (Text_Progress) Text_Progress->SetText("");
    if (Text_Target) Text_Target->SetText("");
    return;
  }
  if (Text_Progress) Text_Progress->SetText(ProgressText(value, task->getCostAssets));
  if (Text_Target) Text_Target->SetText(TargetText(task->getCostAssets));
  // A total of 5000 against a cost of 20000 fills a quarter of the bar. The ratio is passed on
  // unclamped: 25000 gives 1.25.
  if (MoneySlider) MoneySlider->SetFillAmount(static_cast<float>(value / task->getCostAssets));
}

void AssetProgressForm::OnOpenDoAnimationEndEvent(const std::any& /*userData*/) {
  // The same test as in OnOpen, so the guide goes with the opening that has neither advert icon
  // nor close button.
  if (!FreeTutorialBoost()) return;
  GuideManager::Instance().AddGuide(std::make_shared<GuideFormData>(
      1, Get<Engine::RectTransform>(transform(), "Content/BG/Btn_SpeedUp"), Engine::Vector3(), "", true));
  GameForms::Open(UIFormId::GuideForm, std::any(true), UiFormOpenType::Immediately);
}

void AssetProgressForm::RefreshTextUI() {
  if (Text_Title) Text_Title->SetText(GetString("AssetProgressForm.Text_Title"));
  if (Text_SpeedUp) Text_SpeedUp->SetText(GetString("AssetProgressForm.Text_SpeedUp"));
}

void AssetProgressForm::OnSpeedUpClick() {
  PlayBtnSound(ButtonSoundId);
  if (IsClickBtn) return;
  IsClickBtn = true;
  QZTalkingDataManager::Instance().OnEvent("Boost_Yes", true);
  // A visible icon means the boost is paid for with an advert; a hidden one leads to the free path
  // below.
  if (AdIcon && AdIcon->activeSelf()) {
    const Engine::Ref<AssetProgressForm> self(this);
    AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "ProgressSpeedup", 0, 0),
                                 [self](bool paid, const QZAdResultsData* reply) {
                                   if (!self) return;
                                   if (!paid) {
                                     self->IsClickBtn = false;
                                     return;
                                   }
                                   self->SpeedUpProgress(reply != nullptr ? reply->tid.value_or("") : std::string());
                                   // Runs right after the claim is started, without waiting for
                                   // its answer. The free path does not reach it.
                                   AssetManager::Instance().UpdateAssetProgressTime();
                                 });
    return;
  }
  QZTalkingDataManager::Instance().OnEvent("New_CashBoost", true);
  // The guide step is reported at the click itself, before the claim has been answered.
  UIChange::Fire(this, UIChangeEventType::GuideStep);
  SpeedUpProgress("");
}

void AssetProgressForm::SpeedUpProgress(const std::string& tid) {
  AssetManager& assets = AssetManager::Instance();
  std::optional<AssetFormData> claim = assets.GetAssetFormData(kProgressAdd, "Progress", tid, true,
                                                               AssetReceiveType::RefreshAsset,
                                                               static_cast<int>(UIFormId::AssetReceiveForm));
  if (!claim) {
    IsClickBtn = false;
    return;
  }
  // Damping comes before booking, so the booked amount is the damped one.
  claim->prizeAmount = RewardDampManager::Instance().GetRedPacketCount(kProgressAdd, claim->prizeAmount);
  const Engine::Ref<AssetProgressForm> self(this);
  assets.ReceiveAsset(*claim, assets.AssetRequstId(), [self](bool ret, const QZNormalMissionResultData*) {
    if (!self) return;
    if (!ret) {
      self->IsClickBtn = false;
      return;
    }
    self->PlayBtnSound(kFillSound);
    // IsClickBtn stays set from here until the closing timer, so no further boost can start while
    // the bar moves.
    self->PlayFill();
  });
}

void AssetProgressForm::PlayFill() {
  const QZNormalStrategyWithdrawTaskData* task = TierTask();
  // Without the tier's cost there is no bar to fill: the booster closes
  // after the same pause.
  if (!HasCost(task) || !MoneySlider) {
    // mPlayAiming is not set on this path, so the close button still works during the pause.
    closeTimer = Engine::Timer::Once(CloseDelay, [this] {
      IsClickBtn = false;
      Close(true);
    }, this);
    return;
  }
  mPlayAiming = true;
  const double cost = task->getCostAssets;
  // The total is read after the claim's answer: 12000 against a cost of 20000 sends the bar from
  // its present fill to 0.6.
  const float target = static_cast<float>(AssetManager::Instance().LocalHongBaoAllNum / cost);
  Engine::Image* bar = MoneySlider.get();
  fillTween_.Kill();
  fillTween_ = Engine::Tweens::To<float>(
                   this, [bar] { return bar->fillAmount(); },
                   [this, bar, cost](float fill) {
                     bar->SetFillAmount(fill);
                     // The text is computed from the fill read back from the bar, so the two agree
                     // in each frame. A fill of 0.5 with a cost of 20000 reads 10k/20k.
                     if (Text_Progress) Text_Progress->SetText(ProgressText(cost * bar->fillAmount(), cost));
                   },
                   target, FillSeconds)
                   .OnComplete([this] {
                     // The pause starts when the fill is done, so the form closes about 1.2
                     // seconds after the fill began.
                     closeTimer = Engine::Timer::Once(CloseDelay, [this] {
                       mPlayAiming = false;
                       IsClickBtn = false;
                       Close(true);
                     }, this);
                   });
}

void AssetProgressForm::OnCloseClick() {
  // Ignored during the fill and the pause after it, because PlayFill closes the form itself.
  if (mPlayAiming) return;
  Close(true);
  QZTalkingDataManager::Instance().OnEvent("Boost_No", true);
}

void AssetProgressForm::OnClose(bool isShutdown, const std::any& userData) {
  // The timer and the tween capture this form, so they are stopped first; a late timer would
  // otherwise close it a second time.
  closeTimer.Cancel();
  fillTween_.Kill();
  mPlayAiming = false;
  if (!GuideComplete()) GameForms::Open(UIFormId::GetCashGuideTipsForm, {}, UiFormOpenType::QueueJumping);
  // AssetReceiveForm returns without this event when it has opened this form, so the event has to
  // be sent on closing here.
  UIChange::Fire(this, UIChangeEventType::TurnTableUpGrade);
  AdManager::Instance().HideNative();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

}  // namespace QZ::Main
