/*
 * Flies a gift button along a path and back, and turns a tap on it into a reward claim behind an
 * advert. OnInit records the waypoints and OnOpen starts the flight, whose end closes the form. A
 * tap obtains the claim first, then shows the advert, and asks for the reward only if the advert
 * was paid. Since the form may be gone by then, the callbacks hold a reference they test, and the
 * claim itself travels inside the advert callback.
 */
#include "game/economy/ui/FlyRdpForm.h"

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/AssetManager.h"
#include "game/economy/RewardDampManager.h"
#include "game/lobby/LuckyManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

// One key serves the claim, the advert placement and the damping, so the three stay matched.
constexpr const char* kFlyRdp = "FlyRdp";

// Both arguments are text keys, looked up here. The confirm action is empty, so the dialog only
// informs.
void ShowNotice(const std::string& contentKey, const std::string& okKey) {
  GameForms::Open(UIFormId::QZConfirmForm,
                  ConfirmFormData(GetString(contentKey), [] {}, true, GetString(okKey), GetString("Common.Tip"),
                                  "Cancal"),
                  UiFormOpenType::Immediately);
}

}  // namespace

void FlyRdpForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  IsSubscriceUIChange = true;
  Engine::Transform* root = transform();
  GiftButton = Get<Engine::Button>(root, "GiftButton");
  Icon = Get<Engine::Image>(root, "GiftButton/Icon");
  if (GiftButton) GiftButton->onClick.AddListener([this] { OnGiftButtonEvent(); }, this);
  for (int n = 1; n <= PointCount; ++n) {
    // A missing waypoint keeps its default value in Points, and the path still has six entries.
    if (Engine::Transform* point = root->Find("Point_" + std::to_string(n)))
      Points[static_cast<size_t>(n - 1)] = point->position();
  }
  // The way back is the same list mirrored: entry 0 is Point_6 and entry 5 is Point_1.
  for (size_t k = 0; k < PointsReveser.size(); ++k) PointsReveser[k] = Points[Points.size() - 1 - k];
}

void FlyRdpForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  ShowRdp();
}

void FlyRdpForm::ShowRdp() {
  QZTalkingDataManager::Instance().OnEvent("FlyBag_Show", true);
  // Ends flights left from an earlier showing, so that their completion cannot close the form
  // during the new one.
  StopFlights();
  Engine::Transform* gift = GiftButton ? GiftButton->transform() : nullptr;
  if (gift != nullptr) {
    gift->SetPosition(Points[0]);
    const Engine::Ref<FlyRdpForm> self(this);
    // The outward flight starts the return flight when it completes, and only the return closes
    // the form: 16 + 16 = 32 seconds if nobody taps. Linear easing keeps the pace even.
    tween1 = Engine::Tweens::Path(gift, {Points.begin(), Points.end()}, FlySeconds, Engine::PathMode::TopDown2D,
                                  PathResolution)
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([self, gift] {
                   // Tested before gift is used, because gift is a plain pointer to a transform
                   // that belongs to this form.
                   if (!self) return;
                   self->tween2 = Engine::Tweens::Path(gift, {self->PointsReveser.begin(), self->PointsReveser.end()},
                                                       FlySeconds, Engine::PathMode::TopDown2D, PathResolution)
                                      .SetEase(Engine::Ease::Linear)
                                      .OnComplete([self] {
                                        // The flight's end fades out.
                                        if (self) self->Close(false);
                                      });
                 });
  }
  isClickBtn = false;
  redPacketFormData.reset();
}

void FlyRdpForm::OnGiftButtonEvent() {
  // Taps count only outside the lucky guide, after the game guide is complete, and while no
  // earlier tap is being handled.
  if (LuckyManager::Instance().IsGuide || !GameDataManager::Instance().GetGameData().mIsCompleteGameGuide ||
      isClickBtn)
    return;
  isClickBtn = true;
  QZTalkingDataManager::Instance().OnEvent("FlyBag_Click", true);
  std::optional<AssetFormData> claim = AssetManager::Instance().GetAssetFormData(
      kFlyRdp, kFlyRdp, "", true, AssetReceiveType::ShowReceiveForm, static_cast<int>(UIFormId::AssetReceiveForm));
  // Without a claim there is nothing to pay, so the player is told before any advert is shown.
  if (!claim) {
    isClickBtn = false;
    Close(true);
    ShowNotice("Common.IssuanceLimited", "Common.Ok");
    return;
  }
  const Engine::Ref<FlyRdpForm> self(this);
  AdManager::Instance().ShowAd(
      QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, kFlyRdp, 0, 0),
      [self, claim](bool paid, const QZAdResultsData*) mutable {
        // The form closes whether or not the advert was paid; the claim below does not need it.
        if (self) {
          self->isClickBtn = false;
          self->Close(true);
        }
        if (!paid) return;
        // Damping is applied to the callback's own copy of the claim, and only once the advert is
        // paid; that is why the lambda is mutable.
        claim->prizeAmount = RewardDampManager::Instance().GetRedPacketCount(kFlyRdp, claim->prizeAmount);
        AssetManager& assets = AssetManager::Instance();
        assets.ReceiveAsset(*claim, assets.AssetRequstId(), [self](bool ret, const QZNormalMissionResultData*) {
          if (self) self->IsClickBtn = false;
          OnClaimAnswer(ret);
        });
      });
}

// Static, so the result is still reported when the form has gone before the answer arrives.
void FlyRdpForm::OnClaimAnswer(bool ret) {
  if (ret) {
    QZTalkingDataManager::Instance().OnEvent("FlyBag_Get", true);
  } else {
    ShowNotice("Common.AssetsGiveFail", "Common.OK");
  }
}

void FlyRdpForm::StopFlights() {
  tween1.Kill();
  tween2.Kill();
}

// Flights stop before the base closes, so no completion can ask for a second close.
// GlobalLogicManager hears of an ordinary close but not of a shutdown.
void FlyRdpForm::OnClose(bool isShutdown, const std::any& userData) {
  StopFlights();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
  if (!isShutdown) GlobalLogicManager::Instance().OnFlyRdpClose();
}

}  // namespace QZ::Main
