/*
 * Runs a wheel that collected chips unlock, a single spin settles and a withdrawal request
 * follows. FastWithdrawalManager holds the lasting state: the chip count, whether the spin is
 * done, its sector and the number of withdrawals. ReloadUI draws the panel from that state, so a
 * change must be saved there before the redraw. The OK button picks its action from the same
 * state: a notice, the spin or the withdrawal. IsClickBtn locks both buttons while a spin or a
 * request is running.
 */
#include "game/economy/ui/FastWithdrawalForm.h"

#include "engine/platform/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/CashNotice.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/ui/FormBind.h"
#include "game/lobby/ReviewForm.h"
#include "game/match/PlayerManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr int SpinSoundId = 13;
constexpr int SpinEndSoundId = 12;

FastWithdrawalManager& Track() { return FastWithdrawalManager::Instance(); }

}  // namespace

void FastWithdrawalForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("ContentNode");
  TitleText = Get<Engine::Text>(root, "ContentNode/Bg/TitleText");
  IconImageBg = Get<Engine::Image>(root, "ContentNode/Image");
  ImageItem = Get<Engine::Transform>(root, "ContentNode/Image/IconNode");
  ImageItem1 = Get<Engine::Image>(root, "ContentNode/Image/IconNode/ImageItem1");
  ImageItem2 = Get<Engine::Image>(root, "ContentNode/Image/IconNode/ImageItem2");
  ImageItem3 = Get<Engine::Image>(root, "ContentNode/Image/ImageItem3");
  ImageItem4 = Get<Engine::Image>(root, "ContentNode/Image/ImageItem4");
  BG_Mask_1 = Get<Engine::GameObject>(root, "ContentNode/BG_Mask_1");
  TipsText1 = Get<Engine::Text>(root, "ContentNode/TipsText1");
  TipsText2 = Get<Engine::Text>(root, "ContentNode/TipsText1/TipsText2");
  OkBtnImage = Get<Engine::Image>(root, "ContentNode/OkButton");
  OkBtnText = Get<Engine::Text>(root, "ContentNode/OkButton/Text");
  GetRewardTransform = Get<Engine::Transform>(root, "ContentNode/TipsGetBG");
  // Remembers the tip's place before anything moves it; ReloadUI, OnUIChange and SpinEnd all work
  // from this position.
  if (GetRewardTransform) GetRewardTransformPos = GetRewardTransform->localPosition();
  GetRewardText = Get<Engine::Text>(root, "ContentNode/TipsGetBG/Text_Get");
  CloseBtn = FormBind::Click(root, "ContentNode/Bg/CloseButton", [this] { OnCloseClickEvent(); }, this);
  OkBtn = FormBind::Click(root, "ContentNode/OkButton", [this] { OnOkClickEvent(); }, this);
}

void FastWithdrawalForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // The tip stays hidden during the opening animation; OnOpenDoAnimationEndEvent shows it.
  SetActive(GetRewardTransform, false);
  ReloadUI();
}

void FastWithdrawalForm::OnOpenDoAnimationEndEvent(const std::any& /*userData*/) {
  SetActive(GetRewardTransform, true);
}

void FastWithdrawalForm::OnClose(bool isShutdown, const std::any& userData) {
  // The completion callback of the spin uses a bare this, so the tween must not run on after the
  // form has closed.
  spinTween.Kill();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void FastWithdrawalForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  if (!FormBind::Is(e, UIChangeEventType::GetFastWithdrawalChip)) return;
  ReloadUI();
  // Comes after the reload, which may have centred the tip: a new chip puts it back at its resting
  // place.
  if (GetRewardTransform) GetRewardTransform->SetLocalPosition(GetRewardTransformPos);
}

void FastWithdrawalForm::RefreshTextUI() {
  if (TitleText) TitleText->SetText(GetString("FastWithdrawalForm.Title"));
  if (TipsText1) TipsText1->SetText(GetString("FastWithdrawalForm.TipsText1"));
  if (TipsText2) {
    TipsText2->SetText(
        Framework::TextFormat::Format(GetString("FastWithdrawalForm.TipsText2"), FastWithdrawalManager::MaxCount));
  }
  RefreshOkAndRewardText();
}

// Kept apart so that ReloadUI can renew the two texts that depend on the saved state. The button
// offers the spin until IsSpin is set, and the tip uses the "50" text only while no withdrawal has
// been counted.
void FastWithdrawalForm::RefreshOkAndRewardText() {
  const FastWithdrawalData& data = Track().UserData();
  if (OkBtnText) {
    OkBtnText->SetText(GetString(data.IsSpin ? "FastWithdrawalForm.OkBtnText" : "FastWithdrawalForm.SpinBtnText"));
  }
  if (GetRewardText) {
    GetRewardText->SetText(GetString(data.WithdrawalCount == 0 ? "FastWithdrawalForm.GetRewardText50"
                                                               : "FastWithdrawalForm.GetRewardText150"));
  }
}

void FastWithdrawalForm::ReloadUI() {
  const FastWithdrawalData& data = Track().UserData();
  // Each chip is an eighth of the wheel: 3 chips give 0.375, and 8 give 1.0, which takes the grey
  // off. The factor is written out here, so it has to change together with
  // FastWithdrawalManager::MaxCount.
  const float fill = static_cast<float>(data.Count) * 0.125f;
  if (ImageItem1) ImageItem1->SetFillAmount(fill);
  if (ImageItem2) ImageItem2->SetFillAmount(fill);
  const bool full = fill >= 1.0f;
  UIUtils::SetGray(OkBtnImage.get(), !full);
  UIUtils::SetGray(ImageItem3.get(), !full);
  UIUtils::SetGray(ImageItem4.get(), !full);
  SetActive(BG_Mask_1, data.IsSpin);
  if (data.IsSpin) {
    // Places the wheel at the saved sector without a tween. The random whole turns do not alter
    // where it points: sector 2 after 5 turns is -1800 - 90 - 22 = -1912 degrees, the same
    // direction as -112.
    if (ImageItem) ImageItem->SetLocalEulerAngles({0, 0, SectorAngle(data.TargetIndex, Engine::Random::Range(5, 8))});
    if (GetRewardTransform) {
      Engine::Vector3 at = GetRewardTransformPos;
      at.x = 0;
      GetRewardTransform->SetLocalPosition(at);
    }
  } else if (ImageItem) {
    ImageItem->SetLocalEulerAngles({0, 0, 0});
  }
  RefreshOkAndRewardText();
}

// Ignored while locked, so the close button cannot cut off a running spin or a pending withdrawal.
void FastWithdrawalForm::OnCloseClickEvent() {
  if (IsClickBtn) return;
  OnCloseClick();
}

void FastWithdrawalForm::OnOkClickEvent() {
  PlayBtnSound(ButtonSoundId);
  if (IsClickBtn) return;
  // Taken before any branch. Branches that finish at once release the lock themselves; the spin
  // and the withdrawal release it in their callbacks.
  IsClickBtn = true;
  const FastWithdrawalData& data = Track().UserData();
  if (data.Count < FastWithdrawalManager::MaxCount) {
    IsClickBtn = false;
    CashNotice::ShowTitled("Tips", "FastWithdrawalForm.GetFail");
    return;
  }
  if (data.IsSpin) {
    const std::string task = Track().WithdrawalTask();
    if (PlayerManager::Instance().HadGlobalAccount()) {
      // The answer may come after the form is gone. A live form handles it in OnWithdrawAnswer;
      // without one, a refusal must still blank the stored account.
      GetCashManager::Instance().ExtremeWithdrawQuick(
          false, task,
          [self = Engine::Ref<FastWithdrawalForm>(this)](bool ok) {
            if (self) {
              self->OnWithdrawAnswer(ok);
            } else if (!ok) {
              PlayerManager::Instance().SetGlobalAccount("", "", "");
            }
          },
          true);
    } else {
      IsClickBtn = false;
      GameForms::Open(UIFormId::GetCashUserInfoForm, task, UiFormOpenType::Immediately);
    }
    return;
  }
  const bool first = data.WithdrawalCount == 0;
  // The sector is chosen before the wheel turns, and the tween only plays towards it. The first
  // reward draws from 6 upwards, later ones from 1 upwards.
  const int target = first ? Engine::Random::Range(6, 8) : Engine::Random::Range(1, 4);
  QZTalkingDataManager::Instance().OnEvent(first ? "Cash50_Get" : "Cash150_Get", true);
  PlayBtnSound(SpinSoundId);
  QZDebug::Log(QZString::Format("TargetIndex {0}", target), "FFCC00");
  const int turns = Engine::Random::Range(5, 8);
  // FastBeyond360 lets the rotation exceed one full circle, which the whole turns need: sector 6
  // after 5 turns is -1800 - 270 - 22 = -2092 degrees.
  spinTween = Engine::Tweens::LocalRotate(ImageItem.get(), {0, 0, SectorAngle(target, turns)}, SpinSeconds,
                                          Engine::RotateMode::FastBeyond360);
  spinTween.OnComplete([this, target] {
    PlayBtnSound(SpinEndSoundId);
    IsClickBtn = false;
    // Must precede SpinEnd, whose action reloads the panel: with IsSpin still unset, ReloadUI
    // would turn the wheel back to 0.
    Track().SaveSpin(true, target);
    SpinEnd([this] { ReloadUI(); });
  });
}

// Starts the tip's slide from its resting place to the middle. The action runs at once and does
// not wait for the slide to end.
void FastWithdrawalForm::SpinEnd(std::function<void()> action) {
  if (GetRewardTransform) {
    GetRewardTransform->SetLocalPosition(GetRewardTransformPos);
    Engine::Tweens::LocalMoveX(GetRewardTransform.get(), 0, 0.9f);
  }
  if (action) action();
}

// A refusal blanks the stored account, and the next press asks HadGlobalAccount again before
// choosing between request and payee form. A success leads to the review prompt instead.
void FastWithdrawalForm::OnWithdrawAnswer(bool ok) {
  IsClickBtn = false;
  if (!ok) {
    PlayerManager::Instance().SetGlobalAccount("", "", "");
    return;
  }
  ReviewForm::ShowOnce();
}

}  // namespace QZ::Main
