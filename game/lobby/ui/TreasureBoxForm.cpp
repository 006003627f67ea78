/*
 * Drives two box forms over one TreasureBoxManager: TreasureBoxForm for a stored box with a
 * countdown, TreasureBoxOpenNowForm for a box just picked up. Both find their common parts through
 * TreasureBoxParts, and both claim in the same order: check that missions are left, take
 * IsClickBtn, show a rewarded video unless the opening is free, play the open clip, then give the
 * reward from the clip's timer. The timer belongs to the form and OnClose cancels it, so a claim
 * needs the form to stay open until the clip has ended.
 */
#include "game/lobby/ui/TreasureBoxForm.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "game/economy/AssetEffectManager.h"
#include "game/economy/AssetManager.h"
#include "game/lobby/GuideManager.h"
#include "game/lobby/ui/SideGameUi.h"
#include "game/lobby/ui/TreasureBoxReward.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZMaxAdCallData.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr float kAfterRewardSeconds = 1.0f;

TreasureBoxManager& Boxes() { return TreasureBoxManager::Instance(); }

bool MissionsLeft() { return AssetManager::Instance().HadMissionProgressData("LuckyBox", "LuckyBoxAd", true); }

void ShowRewardedVideo(std::function<void(bool)> answer) {
  AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "", 0, 0),
                               [answer](bool watched, const QZAdResultsData*) { answer(watched); });
}

void FlyOneBox() {
  AssetEffectManager::Instance().ShowAssetEffect(AssetEffectData(AssetType::Box, 1, 0, true, nullptr));
}

}  // namespace

void TreasureBoxParts::Find(Engine::Transform* root) {
  TitleText = Get<Engine::Text>(root, "ContentNode/Bg/TitleText");
  GetBtn = Get<Engine::GameObject>(root, "ContentNode/GetBtn");
  GetText = Get<Engine::Text>(root, "ContentNode/GetBtn/GetText");
  AdIcon = Get<Engine::GameObject>(root, "ContentNode/GetBtn/AdIcon");
  CountText = Get<Engine::Text>(root, "ContentNode/CountText");
  BoxAnim = Get<Engine::Animator>(root, "ContentNode/eff_baoxiang");
}

// The wait is the length of the controller's first clip, so it fits only if the open clip comes
// first. With no animator, controller or clip it is 0 and the callback is still scheduled, so a
// reward does not hang on the picture. The caller must keep the returned timer to be able to
// cancel it.
Engine::Timer TreasureBoxParts::PlayBoxAnim(std::function<void()> callBack, const Engine::Object* owner) {
  float length = 0.0f;
  if (BoxAnim) {
    BoxAnim->SetTrigger("Open");
    const Engine::AnimatorController* controller = BoxAnim->runtimeAnimatorController();
    if (controller && !controller->clips.empty()) length = controller->clips.front().duration();
  }
  return Engine::Timer::Once(length, std::move(callBack), owner);
}

void TreasureBoxParts::Idle() {
  if (BoxAnim) BoxAnim->SetTrigger("Idle");
}

// ---- the box store

void TreasureBoxForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("ContentNode");
  parts_.Find(root);
  CloseBtn = Get<Engine::GameObject>(root, "ContentNode/Bg/CloseButton");
  TimeNode = Get<Engine::GameObject>(root, "ContentNode/TimeNode");
  TimeTitle = Get<Engine::Text>(root, "ContentNode/TimeNode/Title");
  TimeText = Get<Engine::Text>(root, "ContentNode/TimeNode/Time");
  SideGameUi::Bind(root, "ContentNode/GetBtn", [this] { OnGetClickEevnt(); }, this);
  SideGameUi::Bind(root, "ContentNode/Bg/CloseButton", [this] { OnCloseClickEvent(); }, this);
}

void TreasureBoxForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // The pointer form of any_cast gives null for empty or other data, which counts as false.
  const bool* showEffect = std::any_cast<bool>(&userData);
  IsShowGetEff = showEffect && *showEffect;
  RefreshUI();
  parts_.Idle();
}

void TreasureBoxForm::RefreshTextUI() {
  if (parts_.GetText) parts_.GetText->SetText(GetString("TreasureBoxForm.GetBtn.GetText"));
  if (parts_.TitleText) parts_.TitleText->SetText(GetString("TreasureBoxForm.Title"));
  if (TimeTitle) TimeTitle->SetText(GetString("TreasureBoxForm.TimeNode.Title"));
}

void TreasureBoxForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  if (UIChangeEventArgs && UIChangeEventArgs->EventType == UIChangeEventType::RefreshTreasureBox) RefreshUI();
}

// Three states: no box opening shows the count; opening with time left shows the clock and the ad
// icon; opening with the time up shows 00:00:00 and the button without the icon.
void TreasureBoxForm::RefreshUI() {
  const TreasureBoxManager& boxes = Boxes();
  if (parts_.CountText) parts_.CountText->SetText(QZString::Format("X {0}", boxes.treasureBoxData.mBoxCount));
  const bool opening = boxes.IsOpening();
  SetActive(TimeText, opening);
  SetActive(parts_.GetBtn, opening);
  SetActive(TimeNode, opening);
  SetActive(parts_.CountText, !opening);
  if (opening) {
    const bool timeLeft = !boxes.IsOpenEnd();
    SetActive(parts_.AdIcon, timeLeft);
    if (!timeLeft && TimeText) TimeText->SetText("00:00:00");
  }
  SetActive(CloseBtn, true);
  // Stopped first, so repeated refreshes never leave two clocks running.
  UpdateTimer.Cancel();
  if (opening && !boxes.IsOpenEnd()) {
    // Written at once so the clock does not wait for the timer's first tick.
    WriteTime();
    UpdateTimer = Engine::Timer::Repeat(1.0f, [this] { WriteTime(); }, this);
  }
}

// The tick changes only the text; the switch to the finished state waits for another RefreshUI,
// such as the one a RefreshTreasureBox event brings.
void TreasureBoxForm::WriteTime() {
  if (TimeText) TimeText->SetText(Boxes().GetOpenTimeString());
}

void TreasureBoxForm::OnGetClickEevnt() {
  PlayBtnSound(ButtonSoundId);
  if (!Boxes().IsOpening()) {
    SideGameUi::Toast("TreasureBoxForm.Tips.NoUseBox");
    return;
  }
  if (!MissionsLeft()) {
    SideGameUi::Toast("TreasureBoxForm.Tips.Dialog");
    return;
  }
  if (IsClickBtn) return;
  // RefreshUI can show the buttons again while the claim runs, so this flag, not their hiding, is
  // what keeps out a second claim or a close.
  IsClickBtn = true;
  IsShowGetEff = false;
  SetActive(parts_.GetBtn, false);
  SetActive(CloseBtn, false);
  // Once the countdown is over the box opens without an ad.
  if (Boxes().IsOpenEnd()) {
    QZTalkingDataManager::Instance().OnEvent("MainBoxOpen", true);
    OpenAndReward();
    return;
  }
  QZTalkingDataManager::Instance().OnEvent("MainBoxOpen_Yes", true);
  const Engine::Ref<TreasureBoxForm> self(this);
  ShowRewardedVideo([self](bool watched) {
    if (!self) return;
    if (watched) {
      self->OpenAndReward();
      return;
    }
    // An unwatched video gives no reward and brings both buttons back.
    self->IsClickBtn = false;
    SetActive(self->CloseBtn, true);
    SetActive(self->parts_.GetBtn, true);
  });
}

void TreasureBoxForm::OpenAndReward() {
  OpenBoxTimer.Cancel();
  OpenBoxTimer = parts_.PlayBoxAnim(
      [this] {
        OpenBoxGetReward();
        Boxes().GetBoxReward();
        ResetTimer = Engine::Timer::Once(kAfterRewardSeconds, [this] { parts_.Idle(); }, this);
        // Released only after the reward, because a close during the clip would cancel
        // OpenBoxTimer and with it the reward.
        IsClickBtn = false;
      },
      this);
}

void TreasureBoxForm::OnCloseClickEvent() {
  if (IsClickBtn) return;
  IsClickBtn = true;
  if (IsShowGetEff) FlyOneBox();
  // Counted as a refusal only while the countdown runs, when opening would have needed an ad.
  if (Boxes().IsOpening() && !Boxes().IsOpenEnd()) QZTalkingDataManager::Instance().OnEvent("MainBoxOpen_No", true);
  OnCloseClick();
}

void TreasureBoxForm::OnClose(bool isShutdown, const std::any& userData) {
  parts_.Idle();
  UpdateTimer.Cancel();
  OpenBoxTimer.Cancel();
  ResetTimer.Cancel();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

// ---- the box picked up in a match

void TreasureBoxOpenNowForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("ContentNode");
  parts_.Find(root);
  StoreBtn = Get<Engine::GameObject>(root, "ContentNode/StoreBtn");
  StoreText = Get<Engine::Text>(root, "ContentNode/StoreBtn/Text");
  SideGameUi::Bind(root, "ContentNode/GetBtn", [this] { OnGetClickEevnt(); }, this);
  SideGameUi::Bind(root, "ContentNode/StoreBtn", [this] { OnCloseClickEvent(); }, this);
}

void TreasureBoxOpenNowForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  if (const auto* data = std::any_cast<TreasureBoxOpenNowFormFData>(&userData)) mFormData = *data;
  SetActive(parts_.GetBtn, true);
  SetActive(parts_.CountText, true);
  SetActive(StoreBtn, false);
  CloseTimer.Cancel();
  // Despite its name CloseTimer closes nothing: it brings in the store button after two seconds.
  CloseTimer = Engine::Timer::Once(2.0f, [this] { SetActive(StoreBtn, true); }, this);
  parts_.Idle();
  // Until the guide is completed the ad icon is hidden, and OnGetClickEevnt reads that icon to
  // decide between the ad and a free opening.
  if (GameDataManager::Instance().GetGameData().mIsCompleteGameGuide) {
    SetActive(parts_.AdIcon, true);
  } else {
    SetActive(parts_.AdIcon, false);
    Engine::Ref<Engine::RectTransform> area(dynamic_cast<Engine::RectTransform*>(transform()->Find("ButtonArea")));
    // AddGuide comes before Open, so the step is handed over by the time GuideForm is requested.
    GuideManager::Instance().AddGuide(std::make_shared<GuideFormData>(1, area, Engine::Vector3(), "", true));
    GameForms::Open(UIFormId::GuideForm, true, UiFormOpenType::Immediately);
  }
  if (AdManager::Instance().HadShowNative()) AdManager::Instance().HideNative();
}

void TreasureBoxOpenNowForm::RefreshTextUI() {
  if (parts_.GetText) parts_.GetText->SetText(GetString("TreasureBoxForm.GetBtn.GetText"));
  if (parts_.TitleText) parts_.TitleText->SetText(GetString("TreasureBoxForm.Title"));
  if (StoreText) StoreText->SetText(GetString("TreasureBoxForm.CloseText"));
}

void TreasureBoxOpenNowForm::ShowButtons(bool shown) {
  SetActive(parts_.GetBtn, shown);
  SetActive(StoreBtn, shown);
}

void TreasureBoxOpenNowForm::OnGetClickEevnt() {
  PlayBtnSound(ButtonSoundId);
  if (!MissionsLeft()) {
    SideGameUi::Toast("TreasureBoxForm.Tips.Dialog");
    return;
  }
  if (IsClickBtn) return;
  IsClickBtn = true;
  QZTalkingDataManager::Instance().OnEvent("BoxPickOpen_Yes", true);
  mFormData.IsShowGetEff = false;
  ShowButtons(false);
  // Left running, it would show the store button during the video or the clip.
  CloseTimer.Cancel();
  // A missing icon counts as shown, so the doubtful case leads to the ad.
  if (!parts_.AdIcon || parts_.AdIcon->activeSelf()) {
    const Engine::Ref<TreasureBoxOpenNowForm> self(this);
    ShowRewardedVideo([self](bool watched) {
      if (!self) return;
      if (watched) {
        self->OpenAndReward();
        return;
      }
      self->IsClickBtn = false;
      // Shows the store button too, even if its two seconds were not yet over.
      self->ShowButtons(true);
    });
    return;
  }
  UIChange::Fire(this, UIChangeEventType::GuideStep);
  OpenAndReward();
  QZTalkingDataManager::Instance().OnEvent("New_BoxOpenNow", true);
}

void TreasureBoxOpenNowForm::OpenAndReward() {
  OpenBoxTimer.Cancel();
  OpenBoxTimer = parts_.PlayBoxAnim(
      [this] {
        OpenBoxGetReward();
        Boxes().GetBoxRewardNow();
        // The form closes itself a second after the reward, unlike the box store, which goes back
        // to idle. The buttons are still hidden at this point, so IsClickBtn can be released
        // before the close.
        ResetTimer = Engine::Timer::Once(kAfterRewardSeconds, [this] { Close(true); }, this);
        IsClickBtn = false;
      },
      this);
}

void TreasureBoxOpenNowForm::OnCloseClickEvent() {
  if (IsClickBtn) return;
  IsClickBtn = true;
  QZTalkingDataManager::Instance().OnEvent("BoxPickOpen_No", true);
  if (mFormData.IsShowGetEff) FlyOneBox();
  // A declined box goes to the store; the IsClickBtn guard above keeps a double tap from adding
  // two.
  Boxes().AddBox(1);
  OnCloseClick();
  AdManager::Instance().ToGiveUpAdReward(true);
  // A box kept during the tutorial opens no reward dialog: its guide step
  // ends here, and so does the match's turn that waits for that dialog.
  if (!GameDataManager::Instance().GetGameData().mIsCompleteGameGuide) {
    UIChange::Fire(this, UIChangeEventType::GuideStep);
    GameManager::Instance().OnGuideStep();
  }
}

void TreasureBoxOpenNowForm::OnClose(bool isShutdown, const std::any& userData) {
  // Called whichever way the form was closed, shutdown included, since nothing here tests how.
  if (mFormData.CloseAction) mFormData.CloseAction();
  parts_.Idle();
  OpenBoxTimer.Cancel();
  ResetTimer.Cancel();
  CloseTimer.Cancel();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

}  // namespace QZ::Main
