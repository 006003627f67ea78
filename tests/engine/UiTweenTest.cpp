/*
 * Runs tweens on UI widgets in simulated time and checks their end values and their end when the
 * target is destroyed. Tweens advance only as the fixture steps frames, so each test starts them
 * and then runs the clock past their duration.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/Destroy.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

class UiTween : public UiTesting::UiTest {};

TEST_F(UiTween, FillFadeAndColourReachTheirEnds) {
  Engine::Canvas* canvas = MakeCanvas("C");
  Engine::Image* ring = MakeImage("Ring", canvas->transform(), {0, 0}, {100, 100});
  Engine::Text* label = MakeRect("Label", canvas->transform(), {0, 0}, {100, 100})->gameObject()->AddComponent<Engine::Text>();
  auto* group = canvas->gameObject()->AddComponent<Engine::CanvasGroup>();

  // Linear easing makes the midpoint predictable: from 1 to 0 over one second, it is 0.5 after
  // half a second, give or take a frame.
  Engine::Tweens::FillAmount(ring, 0.0f, 1.0f).SetEase(Engine::Ease::Linear);
  Engine::Tweens::Fade(label, 0.0f, 1.0f);
  Engine::Tweens::Color(ring, Engine::Color::red(), 1.0f);
  Engine::Tweens::Fade(group, 0.25f, 1.0f);
  RunFor(0.5);
  EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.05f);
  RunFor(0.6);
  // 1.1 s have passed, beyond the duration, so the values must equal the targets exactly.
  EXPECT_EQ(ring->fillAmount(), 0.0f);
  EXPECT_EQ(label->color().a, 0.0f);
  EXPECT_EQ(ring->color(), Engine::Color::red());
  EXPECT_EQ(group->alpha(), 0.25f);
}

TEST_F(UiTween, TweenOfADestroyedWidgetEndsQuietly) {
  Engine::Image* ring = MakeImage("Ring", MakeCanvas("C")->transform(), {0, 0}, {100, 100});
  Engine::Tweens::FillAmount(ring, 0.0f, 1.0f);
  Step();
  // Destroyed one frame into the tween, which must then drop out of the active count.
  Engine::Destroy(ring->gameObject());
  RunFor(1.5);
  EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
  // A null target yields a handle that is not active, with nothing to run.
  EXPECT_FALSE(Engine::Tweens::FillAmount(nullptr, 1.0f, 1.0f).IsActive());
}

}  // namespace
