/*
 * Runs the bubble in cycles: Recyle places it, starts its motion and sets a timer that calls
 * Recyle again. Leaving goes through CloseAndReturn, which starts a second, program-wide timer
 * that reopens the form. OnClose stops only the form's own timer and tweens, so the pending return
 * survives it.
 */
#include "game/lobby/ui/BubbleForm.h"

#include "engine/platform/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/economy/AssetManager.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/economy/ui/FormBind.h"
#include "game/platform/AdManager.h"
#include "game/startup/ui/LayoutUnits.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

// Static, because the wait runs while the form is closed and must not depend on any one form
// object.
Engine::Timer& PendingReturn() {
  static Engine::Timer timer;
  return timer;
}

bool BubbleHasUses() { return AssetManager::Instance().HadMissionProgressData("Bubble", "Bubble", true); }

}  // namespace

void BubbleForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  Btn_Bubble = FormBind::Click(root, "Btn_Open", [this] { OnBtnCloseClick(); }, this);
  group = Get<Engine::CanvasGroup>(root, "Btn_Open");
}

void BubbleForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // If the form was opened some other way, the waiting return would otherwise open it again later.
  PendingReturn().Cancel();
  // An argument of another type leaves the earlier area in place.
  if (const auto* data = std::any_cast<BubbleFormData>(&userData)) Data = *data;
  if (Btn_Bubble) Btn_Bubble->gameObject()->SetActive(false);
  Recyle(true);
}

void BubbleForm::OnClose(bool isShutdown, const std::any& userData) {
  RecycleTimer.Cancel();
  KillTweens();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void BubbleForm::KillTweens() {
  for (Engine::Tween* tween : {&tween1, &tween2, &tween3, &tween4, &tween5}) {
    tween->Kill();
    *tween = Engine::Tween();
  }
  if (Btn_Bubble) Engine::Tweens::KillAll(Btn_Bubble->transform());
  if (group) Engine::Tweens::KillAll(group.get());
}

void BubbleForm::Recyle(bool isOpen) {
  KillTweens();
  // Uses are checked on opening only; the later hops go on without asking.
  if (isOpen && !BubbleHasUses()) {
    CloseAndReturn();
    return;
  }
  if (!Btn_Bubble) return;
  Engine::Transform* bubble = Btn_Bubble->transform();
  Btn_Bubble->gameObject()->SetActive(true);
  bubble->SetPosition({Engine::Random::Range(Data.x_min, Data.x_max), Engine::Random::Range(Data.y_min, Data.y_max),
                       Data.z});
  if (group) group->SetAlpha(0);
  bubble->SetLocalScale(Engine::Vector3::zero());
  const float drift = Engine::Random::Range(OffectY, OffectY + 1);
  // The drift, 0.3 to 1.3 layout units by default, is converted because the position and MoveY use
  // world units.
  const float rise = LayoutUnits::ToWorldOffset(*bubble, Engine::Vector3(0, drift, 0)).y;
  // After the 4 s climb the bubble sways without end between the height it reached and 0.4 of the
  // rise above it.
  tween1 = Engine::Tweens::MoveY(bubble, bubble->position().y + rise, 4.0f).OnComplete([this, bubble, rise] {
    tween2 = Engine::Tweens::MoveY(bubble, bubble->position().y + 0.4f * rise, 4.0f)
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(-1, Engine::LoopType::Yoyo);
  });
  tween3 = Engine::Tweens::Scale(bubble, 1.0f, 1.0f);
  if (group) tween4 = Engine::Tweens::Fade(group.get(), 1.0f, 2.0f);
  RecycleTimer.Cancel();
  // The climb takes 4 s of this time, which leaves 10 to 16 s of swaying before the next hop.
  RecycleTimer = Engine::Timer::Once(
      Engine::Random::Range(14.0f, 20.0f),
      [this] {
        tween2.Kill();
        if (group) tween5 = Engine::Tweens::Fade(group.get(), 0.0f, 0.6f);
        Recyle(false);
      },
      this);
}

void BubbleForm::OnBtnCloseClick() {
  PlayBtnSound(ButtonSoundId);
  // The uses may have run out while the bubble was floating, so they are asked again; both
  // outcomes close the form and schedule the return.
  if (BubbleHasUses()) {
    GameForms::Open(UIFormId::AssetSelectForm, AssetSelectFormData::Create("Bubble", "Bubble", "Bubble", 0),
                    UiFormOpenType::Queue);
  } else {
    FormBind::Toast(GetString("Common.IssuanceLimited"));
  }
  CloseAndReturn();
}

void BubbleForm::SetClose() { CloseAndReturn(); }

void BubbleForm::CloseAndReturn() {
  RecycleShow(Data, RecycleTime);
  RecycleTimer.Cancel();
  KillTweens();
  Close(true);
}

void BubbleForm::RecycleShow(BubbleFormData data, float delay) {
  PendingReturn().Cancel();
  // The area is captured by value, so the callback needs no form. If no advert is ready, the full
  // delay starts again: one that becomes ready after 130 s shows the bubble at 180 s.
  PendingReturn() = Engine::Timer::Once(delay, [data, delay] {
    if (!AdManager::Instance().IsReadyByAD(AdsType::AT_RewardVideo)) {
      RecycleShow(data, delay);
      return;
    }
    GameForms::Open(UIFormId::BubbleForm, data, UiFormOpenType::Immediately);
  });
}

}  // namespace QZ::Main
