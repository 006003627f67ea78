/*
 * Offers a reward through two buttons: a plain claim and one behind a rewarded advert, which is
 * free once in the tutorial. OnOpen prepares both records with damped amounts, and each click
 * handler books its own; the paid and the free advert claim share ClaimByAd. The advert badge, set
 * in OnOpen, separates the two variants, and the handlers read it back through AdBadgeShown.
 * IsClickBtn is common to both buttons, so a running claim blocks the other one too. The actions
 * passed in with the form data run only after a successful claim.
 */
#include "game/economy/ui/AssetSelectForm.h"

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/RewardDampManager.h"
#include "game/lobby/GuideManager.h"
#include "game/lobby/ui/DialogLoops.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZMaxAdCallData.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr float kNativeShownY = 100.0f;
constexpr float kNativeHiddenY = -100.0f;

bool GuideComplete() { return GameDataManager::Instance().GetGameData().mIsCompleteGameGuide; }

// The claim record of a mission on the local account, its amount damped.
std::optional<AssetFormData> DampedClaim(const std::string& missionId, const std::string& source,
                                         AssetReceiveType receiveType) {
  // The tid is left blank here; ClaimByAd fills it in once the advert has answered. If there is no
  // record, the empty optional is passed on and the click handlers deal with it.
  std::optional<AssetFormData> claim = AssetManager::Instance().GetAssetFormData(
      missionId, source, "", true, receiveType, static_cast<int>(UIFormId::AssetReceiveForm));
  // The damped amount is stored in the record itself, so the amount OnOpen shows is the amount
  // that gets booked.
  if (claim) claim->prizeAmount = RewardDampManager::Instance().GetRedPacketCount(missionId, claim->prizeAmount);
  return claim;
}

}  // namespace

void AssetSelectForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  RewardIcon = Get<Engine::Image>(root, "Content/ContentNode/Icon");
  Text_Amount = Get<Engine::Text>(root, "Content/ContentNode/Money");
  Btn_AdGet = Get<Engine::Button>(root, "Content/ButtonArea/AdGetBtn");
  Text_AdGet = Get<Engine::Text>(root, "Content/ButtonArea/AdGetBtn/Text");
  ADIcon = Get<Engine::GameObject>(root, "Content/ButtonArea/AdGetBtn/Icon");
  Btn_NormalGet = Get<Engine::Button>(root, "Content/ButtonArea/GetBtn");
  Text_NormalGet = Get<Engine::Text>(root, "Content/ButtonArea/GetBtn/Text");
  HandIcon = Get<Engine::Transform>(root, "Content/ButtonArea/HandIcon");
  Text_Title = Get<Engine::Text>(root, "Content/TitleNode/BaseText");
  TitleIcon = Get<Engine::Image>(root, "Content/TitleNode/BaseImage");
  EffectLight = Get<Engine::Transform>(root, "Content/TitleNode/Light");
  if (Btn_AdGet) Btn_AdGet->onClick.AddListener([this] { OnAdGetClick(); }, this);
  if (Btn_NormalGet) Btn_NormalGet->onClick.AddListener([this] { OnNormalGetClick(); }, this);
  if (RewardIcon) UIUtils::ReplaceImageInAtlas(RewardIcon.get(), AssetManager::Instance().GetQian2IconPath(), false);
}

void AssetSelectForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  PlayBtnSound(OpenSoundId);
  const auto* data = std::any_cast<AssetSelectFormData>(&userData);
  // Default data replaces a payload that is absent or of another type, so mission ids and actions
  // of an earlier opening do not linger.
  formData = data ? *data : AssetSelectFormData{};
  if (Btn_AdGet) DialogLoops::PulseButton(Btn_AdGet->transform());
  DialogLoops::SwingHand(HandIcon.get());

  // The two records differ in what follows the claim: RefreshUI for the plain one, ShowReceiveForm
  // for the advert one. Either can be empty, and its button then logs an error and does nothing
  // more.
  mAssetFormData = DampedClaim(formData.normalMissionId, formData.source, AssetReceiveType::RefreshUI);
  mAssetFormDataByAd = DampedClaim(formData.adMissionId, formData.source, AssetReceiveType::ShowReceiveForm);
  AssetManager& assets = AssetManager::Instance();
  // The form is pooled: an amount of an earlier opening is not left showing.
  if (Text_Amount) Text_Amount->SetText("");
  if (mAssetFormData) {
    // Only a mission that pays HongBao shows its amount; for another asset or an unknown mission
    // the text stays blank. An amount of 1234 reads 1,234.
    const QZStrategyMissionTaskData* mission = assets.GetStrategyMissionTaskDataById(formData.normalMissionId, true);
    if (mission != nullptr && TextOf(mission->getAssetName) == AssetNames::HongBao && Text_Amount)
      Text_Amount->SetText(Framework::TextFormat::Format("{0:N0}", mAssetFormData->prizeAmount));
  }
  adsceneId.clear();  // the pooled form keeps no advert scene of an earlier source
  if (formData.source == AssetFormSource::Achievement || formData.source == AssetFormSource::Task) adsceneId = "Task";
  if (formData.source == AssetFormSource::Online) adsceneId = "OnLine";
  if (formData.source == AssetFormSource::Turntable) adsceneId = "TurnTable";

  // The free variant needs both an unfinished tutorial and a count of 0 for the advert mission.
  // After one such claim the count is 1, and the advert is required even if the tutorial is still
  // running.
  const bool withAdvert = GuideComplete() || assets.GetAssetMissionTimesDone(formData.adMissionId, true) > 0;
  SetActive(ADIcon, withAdvert);
  if (HandIcon) HandIcon->gameObject()->SetActive(withAdvert);
  // In the free variant the guide does the pointing, in place of the hand icon hidden just above.
  if (!withAdvert) {
    GuideManager::Instance().AddGuide(std::make_shared<GuideFormData>(
        1, Get<Engine::RectTransform>(transform(), "Tools/ButtonArea"), Engine::Vector3(), "", true));
    GameForms::Open(UIFormId::GuideForm, std::any(true), UiFormOpenType::Immediately);
  }
  DialogLoops::SpinLight(EffectLight.get());

  const Engine::Ref<AssetSelectForm> self(this);
  // The answer may arrive after the form is gone, so the Ref is tested first. The content then
  // sits at 100 if a native advert is counted and at -100 if not, with x unchanged.
  AdManager::Instance().ShowNative([self](bool, const QZAdResultsData*) {
    if (!self || !self->AnimationTransform) return;
    auto* content = static_cast<Engine::RectTransform*>(self->AnimationTransform.get());
    const float y = AdManager::Instance().ShowNativeCount >= 1 ? kNativeShownY : kNativeHiddenY;
    content->SetAnchoredPosition(Engine::Vector2(content->anchoredPosition().x, y));
  });
}

void AssetSelectForm::RefreshTextUI() {
  if (Text_Title) Text_Title->SetText("");
  if (Text_AdGet) Text_AdGet->SetText(GetString("AssetSelectForm.GetMore"));
  if (Text_NormalGet) Text_NormalGet->SetText(GetString("GameForm.GetProp"));
}

void AssetSelectForm::OnClose(bool isShutdown, const std::any& userData) {
  // Ends the loops started in OnOpen; the widgets of a pooled form live on after closing and would
  // keep them running.
  DialogLoops::Stop(EffectLight.get());
  if (Btn_AdGet) DialogLoops::Stop(Btn_AdGet->transform());
  DialogLoops::Stop(HandIcon.get());
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

// The badge is the only record of the variant chosen in OnOpen. A missing icon counts as not
// shown.
bool AssetSelectForm::AdBadgeShown() const { return ADIcon && ADIcon->activeSelf(); }

void AssetSelectForm::OnNormalGetClick() {
  // The check precedes the sound here, so a blocked tap stays silent, unlike in OnAdGetClick.
  if (IsClickBtn) return;
  IsClickBtn = true;
  PlayBtnSound(ButtonSoundId);
  if (!mAssetFormData) {
    QZDebug::LogError("未找到对应的任务数据 " + formData.normalMissionId);
    // Released so that the advert button can still be used when only the plain mission has no
    // record.
    IsClickBtn = false;
    return;
  }
  // Without the advert badge the guide points at the free advert claim: the
  // plain claim ends that guide step as well.
  if (!AdBadgeShown()) UIChange::Fire(this, UIChangeEventType::GuideStep);
  AssetManager& assets = AssetManager::Instance();
  const Engine::Ref<AssetSelectForm> self(this);
  assets.ReceiveAsset(*mAssetFormData, assets.AssetRequstId(), [self](bool ret, const QZNormalMissionResultData*) {
    if (!self) return;
    self->IsClickBtn = false;
    // After a refused claim the form stays open, with both buttons usable again.
    if (!ret) return;
    bool boosterOpened = false;
    if (GlobalLogicManager::Instance().IsNativeFlow()) {
      // Without the badge the click has already sent GuideStep, so the guide is moved on here only
      // if the badge was shown.
      if (self->AdBadgeShown() && !GuideComplete()) GameManager::Instance().OnGuideStep();
    } else if (AssetManager::Instance().CanShowAssetProgressForm()) {
      boosterOpened = GameForms::Open(UIFormId::AssetProgressForm, {}, UiFormOpenType::QueueJumping);
    }
    // Copied before the call, so the function object stays alive even if the action changes the
    // form's data.
    const std::function<void()> action = self->formData.NormalAction;
    if (action) action();
    // The advert is left alone if the booster opened, since that form hides it on closing, or if
    // ShowSlotMachinesForm is set.
    if (!boosterOpened && !AdManager::Instance().ShowSlotMachinesForm) AdManager::Instance().HideNative();
    self->Close(true);
  });
}

void AssetSelectForm::OnAdGetClick() {
  PlayBtnSound(ButtonSoundId);
  if (IsClickBtn) return;
  IsClickBtn = true;
  // Checked before any advert starts, so the player does not watch one for a claim that has no
  // record.
  if (!mAssetFormDataByAd) {
    QZDebug::LogError("未找到对应的任务数据 " + formData.adMissionId);
    IsClickBtn = false;
    return;
  }
  if (!AdBadgeShown()) {
    // The tutorial's first advert claim is free.
    UIChange::Fire(this, UIChangeEventType::GuideStep);
    ClaimByAd("", false);
    return;
  }
  const Engine::Ref<AssetSelectForm> self(this);
  AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, adsceneId, 0, 0),
                               [self](bool paid, const QZAdResultsData* reply) {
                                 if (!self) return;
                                 if (!paid) {
                                   // An unpaid advert books nothing; the button is released for
                                   // another try.
                                   self->IsClickBtn = false;
                                   return;
                                 }
                                 self->ClaimByAd(reply ? TextOf(reply->tid) : std::string(), true);
                               });
}

// Expects mAssetFormDataByAd to hold a record: it is dereferenced without a test, as OnAdGetClick
// has checked it. IsClickBtn is still set on entry and is released when the claim answers.
void AssetSelectForm::ClaimByAd(const std::string& tid, bool paidByAdvert) {
  mAssetFormDataByAd->tid = tid;
  AssetManager& assets = AssetManager::Instance();
  const Engine::Ref<AssetSelectForm> self(this);
  // Copied because it is needed after Close, when formData may no longer be that of this opening.
  const std::string adMissionId = formData.adMissionId;
  // Sent as a list with one record; the results for single records are ignored and only ret
  // decides.
  assets.ReceiveAssets({*mAssetFormDataByAd}, assets.AssetRequstId(),
                       [self, paidByAdvert, adMissionId](bool ret, const std::vector<std::optional<QZNormalMissionResultData>>&) {
                         if (!self) return;
                         self->IsClickBtn = false;
                         if (!ret) return;
                         // The free claim is paid as well: its opener marks the reward taken
                         // the same way, so a task or achievement cannot be claimed twice.
                         const std::function<void()> action = self->formData.AdAction;
                         if (action) action();
                         // The action runs the opener's code, so the form is tested again before
                         // it is closed.
                         if (self) self->Close(true);
                         // The two events below count free tutorial claims only. A claim paid by
                         // advert stops here.
                         if (paidByAdvert) return;
                         if (adMissionId == "LuckyCoinAd") QZTalkingDataManager::Instance().OnEvent("New_CashMore", true);
                         if (adMissionId == "LuckyBoxAd") QZTalkingDataManager::Instance().OnEvent("New_BoxMore", true);
                       });
}

}  // namespace QZ::Main
