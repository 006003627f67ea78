/*
 * Presents a claim that is booked but whose amount is still pending, and sends that amount flying
 * to the balance. OnOpen copies the form data and looks up the offset of its request; the button
 * starts a flight for each positive kind and closes the form, and a landing calls RefreshAsset for
 * the request. OnClose then picks what follows from the tutorial state, the mission and the native
 * flow: the progress booster, a guide step or just the turntable event. The request id and
 * gotoLocal have to stay those of the claim, since the offset is looked up and applied by them.
 */
#include "game/economy/ui/AssetReceiveForm.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetEffectData.h"
#include "game/economy/AssetManager.h"
#include "game/lobby/ui/DialogLoops.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

constexpr float kNativeShownY = 150.0f;
constexpr float kNativeHiddenY = 0.0f;

bool GuideComplete() { return GameDataManager::Instance().GetGameData().mIsCompleteGameGuide; }

// Flies one kind of the pending offset; the landing applies the whole offset.
void Fly(AssetType type, double amount, int requestId, bool gotoLocal) {
  AssetManager::Instance().OnGetAsset(gotoLocal, requestId, nullptr, true,
                                      AssetEffectData(type, amount, requestId, gotoLocal, [requestId, gotoLocal] {
                                        // The id and the flag are captured by value, because the
                                        // landing comes after the form has started to close.
                                        AssetManager::Instance().RefreshAsset(requestId, true, gotoLocal);
                                      }));
}

}  // namespace

void AssetReceiveForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  RewardIcon = Get<Engine::Image>(root, "Content/ContentNode/Icon");
  Text_Amount = Get<Engine::Text>(root, "Content/ContentNode/Money");
  Btn_Receive = Get<Engine::Button>(root, "Content/ButtonArea/ReceiveBtn");
  Text_Receive = Get<Engine::Text>(root, "Content/ButtonArea/ReceiveBtn/Text");
  EffectLight = Get<Engine::Transform>(root, "Content/Light");
  if (Btn_Receive) Btn_Receive->onClick.AddListener([this] { OnReveiveClick(); }, this);
}

void AssetReceiveForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  PlayBtnSound(OpenSoundId);
  const auto* data = std::any_cast<AssetReceiveFormData>(&userData);
  // A payload that is absent or of another type makes the cast null; default data then replaces
  // that of an earlier opening.
  formData = data ? *data : AssetReceiveFormData{};
  const AssetFormData& claim = formData.assetFormData;
  assetOffset = AssetManager::Instance().GetAssetOffsetByAssetRequstId(formData.assetRequstId, claim.gotoLocal);
  if (claim.assetType == AssetType::HongBao) {
    if (RewardIcon) UIUtils::ReplaceImageInAtlas(RewardIcon.get(), AssetManager::Instance().GetQian3IconPath(), true);
    if (Text_Amount) Text_Amount->SetText(Framework::TextFormat::Format("{0:N0}", claim.prizeAmount));
  }
  DialogLoops::SpinLight(EffectLight.get());
  const Engine::Ref<AssetReceiveForm> self(this);
  AdManager::Instance().ShowNative([self](bool, const QZAdResultsData*) {
    if (!self || !self->AnimationTransform) return;
    auto* content = static_cast<Engine::RectTransform*>(self->AnimationTransform.get());
    // Only y changes, to 150 when at least one native advert is counted and to 0 otherwise; x is
    // kept.
    const float y = AdManager::Instance().ShowNativeCount >= 1 ? kNativeShownY : kNativeHiddenY;
    content->SetAnchoredPosition(Engine::Vector2(content->anchoredPosition().x, y));
  });
}

void AssetReceiveForm::RefreshTextUI() {
  if (Text_Receive) Text_Receive->SetText(GetString("GameForm.GetProp"));
}

void AssetReceiveForm::OnReveiveClick() {
  PlayBtnSound(ButtonSoundId);
  if (IsClickBtn) return;
  // Not released in this method: the click ends in Close, and a second tap during the closing must
  // not fly the offset again.
  IsClickBtn = true;
  const AssetFormData& claim = formData.assetFormData;
  // Piggy bank claims start no flight here and just close the form.
  if (claim.source != AssetFormSource::PiggyBank) {
    const int requestId = formData.assetRequstId;
    // A kind with nothing pending is skipped: offsets of 500 and 0 start one flight.
    if (assetOffset.HongBaoOffset > 0) Fly(AssetType::HongBao, assetOffset.HongBaoOffset, requestId, claim.gotoLocal);
    if (assetOffset.YuanBaoOffset > 0) Fly(AssetType::YuanBao, assetOffset.YuanBaoOffset, requestId, claim.gotoLocal);
  }
  Close(true);
}

void AssetReceiveForm::OnClose(bool isShutdown, const std::any& userData) {
  DialogLoops::Stop(EffectLight.get());
  MyVQXUGuiForm::OnClose(isShutdown, userData);
  // On shutdown the light and the base class are wound up, but no form is opened and no event
  // sent.
  if (isShutdown) return;
  const std::string& mission = formData.assetFormData.assetMissionId;
  AssetManager& assets = AssetManager::Instance();
  const bool organic = GlobalLogicManager::Instance().IsNativeFlow();
  if (GuideComplete()) {
    // Open stands last because it has an effect, and it runs only if the other conditions hold. If
    // it fails, the code falls through to the event and the hiding of the advert, which the
    // booster otherwise does when it closes.
    if (mission != "Arrive" && !organic && assets.CanShowAssetProgressForm() &&
        GameForms::Open(UIFormId::AssetProgressForm, {}, UiFormOpenType::QueueJumping))
      return;
    UIChange::Fire(this, UIChangeEventType::TurnTableUpGrade);
    AdManager::Instance().HideNative();
    return;
  }
  QZTalkingDataManager& stats = QZTalkingDataManager::Instance();
  // During the tutorial only LuckyCoinAd can lead to the booster, and only outside the native
  // flow. Other missions go straight to the next guide step.
  if (mission == "LuckyCoinAd") {
    stats.OnEvent("New_CashGet", true);
    if (organic) {
      GameManager::Instance().OnGuideStep();
    } else if (assets.CanShowAssetProgressForm() &&
               GameForms::Open(UIFormId::AssetProgressForm, {}, UiFormOpenType::QueueJumping)) {
      return;
    }
  } else {
    if (mission == "LuckyBoxAd") stats.OnEvent("New_BoxGet", true);
    if (mission == "Arrive") stats.OnEvent("New_ArriveDoubleGet", true);
    GameManager::Instance().OnGuideStep();
  }
  // Skipped only when the booster has opened, as that form sends the same event on closing.
  UIChange::Fire(this, UIChangeEventType::TurnTableUpGrade);
}

}  // namespace QZ::Main
