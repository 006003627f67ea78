/*
 * Runs a reward wheel from opening to claim. OnOpen prepares the claim record and decides whether
 * the spin needs an advert. OnAdGetClick reaches StartRoll directly or through the advert's reply,
 * and the end of the tween calls OnRollFinish, which multiplies the amount after a delay, hands
 * over the claim and closes the form. IsClickBtn stops a second spin, while isRolling stops the
 * close button. OnClose ends the tween and the timer, because both call back into the form.
 */
#include "game/match/ui/ChessFinishRewardForm.h"

#include <cmath>

#include "engine/assets/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/RewardDampManager.h"
#include "game/lobby/GuideManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZAdResultsData.h"
#include "game/platform/QZMaxAdCallData.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/tables/QZChessFinishRewardInfo.h"
#include "game/startup/ui/UiManager.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr const char* kArrive = "Arrive";
constexpr int kTickSound = 19;
constexpr int kStopSound = 18;

// Read anew at each call, so OnClose notices a guide that was completed while the form was open.
bool GuideComplete() { return GameDataManager::Instance().GetGameData().mIsCompleteGameGuide; }

}  // namespace

void ChessFinishRewardForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  Text_Reward = Get<Engine::Text>(root, "Content/BG/MoneyNode/Text_Reward");
  Text_Intro = Get<Engine::Text>(root, "Content/BG/MoneyNode/Text_Intro");
  Text_Title = Get<Engine::Text>(root, "Content/Title/Text");
  Text_AdGet = Get<Engine::Text>(root, "Content/Btn_AdGet/Text");
  AdIcon = Get<Engine::GameObject>(root, "Content/Btn_AdGet/AdIcon");
  if (auto close = Get<Engine::Button>(root, "Content/Title/Btn_Close"))
    close->onClick.AddListener([this] { OnCloseButton(); }, this);
  if (auto spin = Get<Engine::Button>(root, "Content/Btn_AdGet")) spin->onClick.AddListener([this] { OnAdGetClick(); }, this);
  // The form spins its own copy, so the moving offset does not change the shared template
  // material. The wheel image and the tween hold plain pointers to it, and the form owns it.
  imgMaterial = RollMaterial ? std::make_unique<Engine::Material>(*RollMaterial) : std::make_unique<Engine::Material>();
  imgMaterial->SetMainTexture(RollTexture);
  imgMaterial->SetFloat("_WidthScale", 2.0f);
  imgMaterial->SetFloat("_HeightScale", 1.0f);
  imgMaterial->SetMainTextureOffset(Engine::Vector2(0, 0));
  if (auto wheel = Get<Engine::Image>(root, "Content/RollBG/RollImg")) wheel->SetMaterial(imgMaterial.get());
  if (auto icon = Get<Engine::Image>(root, "Content/BG/MoneyNode/Image"))
    UIUtils::ReplaceImageInAtlas(icon.get(), AssetManager::Instance().GetQian3IconPath(), false);
}

Engine::Vector2 ChessFinishRewardForm::WheelOffset() const {
  return imgMaterial ? imgMaterial->mainTextureOffset() : Engine::Vector2();
}

void ChessFinishRewardForm::OnOpen(const std::any& userData) {
  AssetManager& assets = AssetManager::Instance();
  assetFormData = assets.GetAssetFormData(kArrive, kArrive, "", true, AssetReceiveType::ShowReceiveForm,
                                          static_cast<int>(UIFormId::AssetReceiveForm));
  // The damped amount replaces the first one before the text is set, so the amount on display is
  // also the one later multiplied.
  if (assetFormData) {
    assetFormData->prizeAmount =
        RewardDampManager::Instance().GetRedPacketCount(assetFormData->assetMissionId, assetFormData->prizeAmount);
  } else {
    QZDebug::LogWarning("ChessFinishRewardForm: no claim record for \"Arrive\"; the spin pays nothing");
  }
  MyVQXUGuiForm::OnOpen(userData);
  // Clears what an earlier opening left behind, as the same form object can be opened again.
  isRolling = false;
  times = 1;
  tid.clear();
  // The free spin needs both an unfinished guide and a mission count of 0; otherwise the advert
  // icon appears.
  const bool withAdvert = GuideComplete() || assets.GetAssetMissionTimesDone(kArrive, true) != 0;
  SetActive(AdIcon, withAdvert);
  if (!withAdvert) {
    // The guide step is added before the guide form opens, so it is already waiting there.
    GuideManager::Instance().AddGuide(std::make_shared<GuideFormData>(
        1, Get<Engine::RectTransform>(transform(), "ButtonArea"), Engine::Vector3(), "", true));
    UiManager::Instance().OpenUIForm(UIFormId::GuideForm, std::any(true));
  }
  // Without a claim record the text shows an amount of 0.
  if (Text_Reward)
    Text_Reward->SetText(Framework::TextFormat::Format("+{0:N0}", assetFormData ? assetFormData->prizeAmount : 0.0));
  if (AdManager::Instance().ShowNativeCount > 0) AdManager::Instance().HideNative();
}

void ChessFinishRewardForm::OnAdGetClick() {
  PlayBtnSound(ButtonSoundId);
  if (IsClickBtn) return;
  IsClickBtn = true;
  // The icon's visibility also carries OnOpen's choice between an advert and a free spin.
  if (AdIcon && AdIcon->activeSelf()) {
    // The form may be gone by the time the advert replies, so the callback holds a reference it
    // can test and not a bare this.
    const Engine::Ref<ChessFinishRewardForm> self(this);
    AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "ChessFinish", 0, 0),
                                 [self](bool paid, const QZAdResultsData* reply) {
                                   if (!self || !paid) return;
                                   self->tid = reply ? reply->tid.value_or("") : std::string();
                                   // Set before the spin, so the record already carries the
                                   // advert's id when it is claimed.
                                   if (self->assetFormData) self->assetFormData->tid = self->tid;
                                   self->StartRoll();
                                   QZTalkingDataManager::Instance().OnEvent("Double_Yes", true);
                                 });
    return;
  }
  UIChange::Fire(this, UIChangeEventType::GuideStep);
  StartRoll();
  QZTalkingDataManager::Instance().OnEvent("New_ArriveDouble", true);
}

void ChessFinishRewardForm::StartRoll() {
  isRolling = true;
  const QZChessFinishRewardInfo* row = GameDataManager::Instance().GetChessFinishRewardInfo();
  if (!row) QZDebug::LogWarning("ChessFinishRewardForm: no multiplier row; the spin keeps the amount as it is");
  const Engine::Vector2 from = WheelOffset();
  // Dropping the fraction makes the stop independent of the start. From 4.25 with an OffsetX of
  // 0.5, trunc(8.25) is 8 and the wheel stops at 8.5, more than four widths on. Without a row it
  // stops at a whole number.
  rollOffset = Engine::Vector2(std::trunc(from.x + 4.0f) + (row ? row->OffsetX : 0.0f), from.y);
  times = row ? row->Times : 1;
  // Shared, because the setter keeps running after this function has returned and a local variable
  // would be gone.
  auto lastTick = std::make_shared<float>(from.x);
  Engine::Material* material = imgMaterial.get();
  // Ends an earlier spin, so that two tweens never move the same material.
  rollTween_.Kill();
  rollTween_ = Engine::Tweens::To<Engine::Vector2>(
                   this, [material] { return material->mainTextureOffset(); },
                   [this, material, lastTick](Engine::Vector2 offset) {
                     material->SetMainTextureOffset(offset);
                     // At most one tick sounds per update, however far the wheel moved in it. As
                     // the ease slows down toward the end, the ticks come further apart.
                     if (offset.x - *lastTick >= TickDistance) {
                       PlayBtnSound(kTickSound);
                       *lastTick = offset.x;
                     }
                   },
                   rollOffset, RollTime)
                   .SetEase(Engine::Ease::OutQuart)
                   .OnComplete([this] { OnRollFinish(); });
}

void ChessFinishRewardForm::OnRollFinish() {
  PlayBtnSound(kStopSound);
  // The pause leaves the result in view before the form closes. The timer is kept in a member so
  // that OnClose can cancel it.
  claimTimer_ = Engine::Timer::Once(ClaimDelay, [this] {
    if (assetFormData) {
      // Multiplied before the hand-over, since the claim reads the amount from this record: 150
      // with a multiplier of 3 is claimed as 450. With no multiplier row, times is 1.
      assetFormData->prizeAmount *= times;
      AssetManager& assets = AssetManager::Instance();
      assets.ReceiveAsset(*assetFormData, assets.AssetRequstId(), {});
    }
    isRolling = false;
    IsClickBtn = false;
    Close(true);
  }, this);
}

void ChessFinishRewardForm::OnCloseButton() {
  // Also holds during the pause after the wheel stops, because isRolling is cleared only when the
  // claim timer fires.
  if (isRolling) return;
  PlayBtnSound(ButtonSoundId);
  AdManager::Instance().ToGiveUpAdReward(true);
  OnCloseClick();
  QZTalkingDataManager::Instance().OnEvent("Double_NO", true);
}

// The claim is made only by the timer, so a form closed before it fires pays nothing. While the
// guide is unfinished, closing leads on to the victory tips.
void ChessFinishRewardForm::OnClose(bool isShutdown, const std::any& userData) {
  rollTween_.Kill();
  claimTimer_.Cancel();
  if (!GuideComplete()) UiManager::Instance().OpenUIForm(UIFormId::VictoryTipsForm);
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

// Sets only the fixed texts; the reward amount is written by OnOpen.
void ChessFinishRewardForm::RefreshTextUI() {
  if (Text_Intro) Text_Intro->SetText(GetString("ChessFinishRewardForm.Text_Intro"));
  if (Text_Title) Text_Title->SetText(GetString("ChessFinishRewardForm.Text_Title"));
  if (Text_AdGet) Text_AdGet->SetText(GetString("ChessFinishRewardForm.Text_AdGet"));
}

}  // namespace QZ::Main
