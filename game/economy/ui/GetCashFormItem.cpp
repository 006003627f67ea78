/*
 * Shows one cash-out tier and passes taps on it to whoever set OnGetCashItemClick. The constructor
 * finds the widgets inside an already instantiated copy of the template, after which RefreshUI can
 * be called again and again with new tier data. Selection is kept only as the active state of the
 * select marker, and the finger hint runs on a tween and a timer that ShowFinger stops together.
 */
#include "game/economy/ui/GetCashFormItem.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/ui/FormBind.h"
#include "runtime/config/GameEntryBase.h"
#include "game/startup/sound/SoundExtension.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::SetActive;

GetCashFormItem::GetCashFormItem(Engine::Transform* transform) : Transform(transform) {
  TitleText = Get<Engine::Text>(transform, "Content/Title");
  MoneyText = Get<Engine::Text>(transform, "Content/Money");
  SelectTransform = Get<Engine::GameObject>(transform, "Content/Select");
  HaveGetCashTip = Get<Engine::GameObject>(transform, "Content/Select_1");
  UpNode = Get<Engine::GameObject>(transform, "Content/UpNode");
  LeftNodeImage = Get<Engine::GameObject>(transform, "Content/UpNode/TipLeft");
  LeftText = Get<Engine::Text>(transform, "Content/UpNode/TipLeft/BaseText");
  RightNodeImage = Get<Engine::GameObject>(transform, "Content/UpNode/TipRight");
  RightText = Get<Engine::Text>(transform, "Content/UpNode/TipRight/BaseText");
  MiddleImage = Get<Engine::Image>(transform, "Content");
  FingerImage = Get<Engine::Image>(transform, "Finger");
  SetActive(FingerImage, false);
  FormBind::Click(transform, "Content", [this] { OnClick(); }, transform);
}

void GetCashFormItem::OnClick() {
  SoundExtension::PlaySound(GameEntryBase::Sound(), 2);
  // The handler runs first, and in the cash-out form it unmarks the other tiers. Marking this one
  // afterwards also covers an item with no handler.
  if (OnGetCashItemClick) OnGetCashItemClick(this);
  SetSelect(true);
  ShowFinger(false);
}

void GetCashFormItem::RefreshUI(const GetCashModel& tier) {
  // Keeps its own copy, which the form later reads for progress and withdrawal.
  CashModel = tier;
  SetActive(UpNode, false);
  SetActive(LeftNodeImage, false);
  SetActive(RightNodeImage, false);
  SetActive(TitleText, false);
  SetActive(HaveGetCashTip, false);
  if (MoneyText) {
    // From 10000 on the amount is given in thousands: 20000 reads "20k", while 500 stays "500".
    MoneyText->SetText(tier.Money >= 10000 ? Framework::TextFormat::Format("{0:N0}k", tier.Money / 1000)
                                           : Framework::TextFormat::Format("{0}", tier.Money));
  }
  SetActive(HaveGetCashTip, tier.CashStatus == GetCashStatus::HaveGetCash);
}

void GetCashFormItem::SetSelect(bool select) { SetActive(SelectTransform, select); }

bool GetCashFormItem::IsSelected() const { return SelectTransform && SelectTransform->activeSelf(); }

void GetCashFormItem::ShowFinger(bool show) {
  if (!FingerImage) return;
  Engine::Transform* finger = FingerImage->transform();
  // The old tween and timer are stopped for showing and hiding alike. Otherwise a timer from an
  // earlier call could hide a finger that was only just shown.
  Engine::Tweens::KillAll(finger);
  Timer.Cancel();
  FingerImage->gameObject()->SetActive(show);
  if (!show) return;
  // Swings between the current scale and 1.3, half a second each way, with no end of its own.
  fingerTween = Engine::Tweens::Scale(finger, 1.3f, 0.5f)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1, Engine::LoopType::Yoyo);
  // Hides the finger after 20 seconds. The callback uses this item directly, so Timer must be
  // cancelled before the item is destroyed.
  Timer = Engine::Timer::Once(
      20.0f,
      [this] {
        fingerTween.Kill();
        if (FingerImage) FingerImage->gameObject()->SetActive(false);
      },
      finger);
}

}  // namespace QZ::Main
