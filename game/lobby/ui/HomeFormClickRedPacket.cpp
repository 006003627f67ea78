// The lobby's click red packet: every tap punches the packet, plays the next
// of six tap sounds and moves the six-tap bar; now and then an interstitial
// advert follows.

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/lobby/ui/HomeForm.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZMaxAdCallData.h"

namespace QZ::Main {

namespace {

// An interstitial follows a tap whose count since the last one is a multiple
// of a number drawn anew from this range on every tap.
constexpr int kAdEveryMin = 20;
constexpr int kAdEveryMax = 40;
constexpr int kFirstTapSound = 2006;
constexpr int kTapsPerCycle = 6;
constexpr float kSliderTime = 0.3f;

}  // namespace

void HomeForm::OnDianjihongbaoClick() {
  FormFind::SetActive(ClickRPFinger, false);

  ++ClickRPTimes;
  if (ClickRPTimes % Engine::Random::Range(kAdEveryMin, kAdEveryMax + 1) == 0) {
    ClickRPTimes = 0;
    AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_Interstitial, "", 0, 0), nullptr);
  }

  tween_Dianji.Kill();
  if (Image_Click) {
    Engine::Transform* packet = Image_Click->transform();
    packet->SetLocalScale(Engine::Vector3(1, 1, 1));
    tween_Dianji = Engine::Tweens::PunchScale(packet, Engine::Vector3(0, -0.3f, 0), 0.6f, 5, 1.0f)
                       .OnComplete([packet = Image_Click] {
                         if (packet) packet->transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
                       })
                       .SetOwner(this);
  }

  ++time;
  PlayBtnSound(kFirstTapSound + (time - 1) % kTapsPerCycle);
  RefreshClickSlider();
}

// The bar fills a sixth per tap and, full on the sixth, empties again. A
// fill still moving is stopped first, so that a quick tap after the sixth
// is not wiped by the emptying of the bar.
void HomeForm::RefreshClickSlider() {
  if (!iamge_ClickSlider) return;
  Engine::Image* slider = iamge_ClickSlider.get();
  Engine::Tweens::KillAll(static_cast<const Engine::Object*>(slider));
  const int step = time % kTapsPerCycle;
  if (step == 1) {
    slider->SetFillAmount(1.0f / kTapsPerCycle);
  } else if (step == 0) {
    Engine::Tweens::FillAmount(slider, 1.0f, kSliderTime).OnComplete([slider = iamge_ClickSlider] {
      if (slider) slider->SetFillAmount(0.0f);
    });
  } else {
    Engine::Tweens::FillAmount(slider, static_cast<float>(step) / kTapsPerCycle, kSliderTime);
  }
}

}  // namespace QZ::Main
