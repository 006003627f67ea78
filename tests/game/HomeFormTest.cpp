#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ShippedFormTest.h"
#include "engine/assets/Material.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/SkeletonAnimation.h"
#include "framework/sound/SoundAgent.h"
#include "framework/utility/TimeSpan.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundGroup.h"
#include "game/lobby/GuideManager.h"
#include "game/lobby/OnLineManager.h"
#include "game/lobby/ui/BubbleForm.h"
#include "game/lobby/ui/HomeForm.h"
#include "game/match/GameDataManager.h"
#include "game/platform/StatManager.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/ui/UIChangeEventArgs.h"

namespace {

using namespace QZ::Main;

TEST(HomeFormWithdrawTarget, AmountsAboveTenThousandShowInThousands) {
  const struct {
    double amount;
    const char* text;
  } cases[] = {{0, "0"}, {999.6, "1,000"}, {10000, "10,000"}, {10001, "10K"}, {10500, "11K"}, {250000, "250K"}};
  for (const auto& c : cases) EXPECT_EQ(HomeForm::WithdrawAmountText(c.amount), c.text) << c.amount;
}

TEST(HomeFormWithdrawTarget, TheBarStaysWithinEmptyAndFull) {
  const struct {
    double balance, cost;
    float fill;
  } cases[] = {{0, 100, 0.0f},
               {25, 100, 0.25f},
               {150, 100, 1.0f},
               {50, 0, 0.0f},
               {50, -1, 0.0f},
               {-5, 100, 0.0f},
               {std::numeric_limits<double>::quiet_NaN(), 100, 0.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(HomeForm::WithdrawFill(c.balance, c.cost), c.fill) << c.balance << "/" << c.cost;
}

// The lobby from its shipped template; what it opens through GameForms is
// recorded, not shown.
class HomeScreen : public Testing::ShippedFormTest {
 protected:
  struct Opened {
    UIFormId id;
    std::any data;
  };

  void SetUp() override {
    ShippedFormTest::SetUp();
    home = OpenForm<HomeForm>(UIFormId::HomeForm);
    ASSERT_NE(home, nullptr);
    GameForms::Instance().opener = [this](UIFormId id, std::any data, UiFormOpenType) {
      opened.push_back({id, std::move(data)});
    };
  }

  Engine::Transform* Node(const std::string& path) const { return home->transform()->Find(path); }
  std::vector<const Opened*> OpenedOf(UIFormId id) const {
    std::vector<const Opened*> found;
    for (const Opened& o : opened)
      if (o.id == id) found.push_back(&o);
    return found;
  }

  // Interstitial adverts shown today (the desktop build shows each at once).
  static int Interstitials() { return StatManager::Instance().UserData.ChapinCount; }
  // One tap on the click red packet whose draw comes out as `drawn`; true
  // when an interstitial followed.
  bool Tap(int drawn) {
    const int before = Interstitials();
    Engine::Random::ForceNext({static_cast<double>(drawn)});
    home->OnDianjihongbaoClick();
    ++taps;
    return Interstitials() > before;
  }
  // Taps on to a count of `count` since the last advert, each with a draw
  // that does not divide its count, so that none brings one.
  void TapWithoutAdvertTo(int count) {
    while (taps < count) {
      const int next = taps + 1;
      int drawn = 20;
      while (next % drawn == 0) ++drawn;
      ASSERT_FALSE(Tap(drawn)) << "tap " << next << " with " << drawn;
    }
  }
  // From any count, on to the next multiple of 20, whose tap with a draw of
  // 20 brings an advert and starts the count again.
  void TapToAdvert() {
    TapWithoutAdvertTo((taps / 20 + 1) * 20 - 1);
    ASSERT_TRUE(Tap(20));
    taps = 0;
  }

  HomeForm* home = nullptr;
  std::vector<Opened> opened;
  int taps = 0;  // since the last advert, as the test counts them
};

// The k-th tap since the last advert shows one when the number drawn from
// 20 to 40 divides k: a chance of (divisors of k between 20 and 40) in 21.
TEST_F(HomeScreen, TheClickRedPacketShowsAnInterstitialWhenItsDrawDividesTheTapCount) {
  const struct {
    int tap;
    int chances;  // of 21
  } cases[] = {{1, 0}, {19, 0}, {20, 1}, {21, 1}, {39, 1}, {40, 2}, {41, 0}, {60, 2}, {120, 4}};
  for (const auto& c : cases) {
    int chances = 0;
    for (int drawn = 20; drawn <= 40; ++drawn) {
      TapWithoutAdvertTo(c.tap - 1);
      if (Tap(drawn)) {
        ++chances;
        taps = 0;
      } else {
        TapToAdvert();
      }
      Step();
    }
    EXPECT_EQ(chances, c.chances) << "tap " << c.tap;
  }
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "Random: forced result"), 0) << "20 to 40 can all be drawn";
}

TEST_F(HomeScreen, AnInterstitialStartsTheTapCountAgain) {
  TapWithoutAdvertTo(19);
  ASSERT_TRUE(Tap(20));
  // Without the reset the 10th tap would be the 30th and bring one.
  for (int k = 1; k < 30; ++k) ASSERT_FALSE(Tap(30)) << k;
  EXPECT_TRUE(Tap(30));
}

TEST_F(HomeScreen, ATapPunchesThePacketHidesTheFingerAndFillsTheBarASixthAtATime) {
  ASSERT_NE(home->Image_Click, nullptr) << "the template supplies the widgets";
  ASSERT_NE(home->iamge_ClickSlider, nullptr);
  ASSERT_NE(home->ClickRPFinger, nullptr);
  ASSERT_NE(home->Btn_ClickRP, nullptr);
  EXPECT_FALSE(home->Btn_ClickRP->gameObject()->activeSelf()) << "the lobby does not show the packet";
  home->ClickRPFinger->SetActive(true);
  Engine::Transform* packet = home->Image_Click->transform();
  const Engine::Image& bar = *home->iamge_ClickSlider;

  home->Btn_ClickRP->onClick.Invoke();
  EXPECT_FALSE(home->ClickRPFinger->activeSelf());
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f / 6) << "the first sixth at once";
  RunFor(0.1);
  EXPECT_NE(packet->localScale().y, 1.0f) << "punched";
  EXPECT_FLOAT_EQ(packet->localScale().x, 1.0f) << "only in height";
  RunFor(0.6);
  EXPECT_EQ(packet->localScale(), Engine::Vector3(1, 1, 1));

  for (int tap = 2; tap <= 5; ++tap) {
    home->OnDianjihongbaoClick();
    RunFor(0.35);
    EXPECT_NEAR(bar.fillAmount(), tap / 6.0f, 1e-5f) << tap;
  }
  home->OnDianjihongbaoClick();  // the sixth fills the bar, which then empties
  RunFor(0.2);
  EXPECT_GT(bar.fillAmount(), 5 / 6.0f);
  RunFor(0.15);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);

  home->OnDianjihongbaoClick();
  home->OnDianjihongbaoClick();
  home->OnDianjihongbaoClick();
  home->OnDianjihongbaoClick();
  home->OnDianjihongbaoClick();
  home->OnDianjihongbaoClick();  // the twelfth, right after the eleventh
  RunFor(0.1);
  home->OnDianjihongbaoClick();  // and the thirteenth while the bar still fills
  RunFor(0.5);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f / 6) << "a tap is not wiped by the emptying before it";
}

TEST_F(HomeScreen, TheTapSoundCyclesThroughSixSounds) {
  auto* sound = Framework::FrameworkEntry::AddComponent<Framework::SoundComponent>();
  sound->AddSoundGroup("Sound", 1);
  QZ::GameEntryBase::SetSound(sound);
  const Framework::SoundAgent& agent = *sound->GetSoundGroup("Sound")->SoundAgents().front();
  std::vector<std::string> played;
  for (int tap = 1; tap <= 8; ++tap) {
    home->OnDianjihongbaoClick();
    RunFor(0.2);
    played.push_back(agent.SoundAssetName());
  }
  const int expected[] = {1, 2, 3, 4, 5, 6, 1, 2};
  for (int k = 0; k < 8; ++k)
    EXPECT_NE(played[k].find("redpacket_tap_" + std::to_string(expected[k]) + "."), std::string::npos)
        << "tap " << k + 1 << ": " << played[k];
}

// A second later the bubble opens over a rectangle that starts at the
// bubble point: 0.1 layout units (10 canvas units) to either side and 0.3
// (30 canvas units) upward, here on a screen of half the reference size. The
// timer outlives the lobby.
TEST_F(HomeScreen, TheBubbleOpensASecondLaterAboveTheBubblePoint) {
  DrawAt(540, 960);
  constexpr float kPixelsPerCanvasUnit = 0.5f;
  const Engine::Vector3 p = Node("Content/ToolTransform/BubblePoint")->position();
  home->InitBubbleRedPacket();
  home->Close(true);
  RunFor(0.9);
  EXPECT_TRUE(OpenedOf(UIFormId::BubbleForm).empty());
  RunFor(0.2);
  const auto bubbles = OpenedOf(UIFormId::BubbleForm);
  ASSERT_EQ(bubbles.size(), 1u);
  const auto* data = std::any_cast<BubbleFormData>(&bubbles.front()->data);
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(data->z, p.z);
  EXPECT_NEAR(data->x_min, p.x - 10 * kPixelsPerCanvasUnit, 0.01f);
  EXPECT_NEAR(data->x_max, p.x + 10 * kPixelsPerCanvasUnit, 0.01f);
  EXPECT_FLOAT_EQ(data->y_min, p.y);
  EXPECT_NEAR(data->y_max, p.y + 30 * kPixelsPerCanvasUnit, 0.01f);
  RunFor(2.0);
  EXPECT_EQ(OpenedOf(UIFormId::BubbleForm).size(), 1u) << "once";
}

// The step waits on the Quick button with the finger below its right (10
// canvas units right, 50 down: on a screen of half the reference size, 5
// and 25 pixels); the button's click moves the overlay on once.
TEST_F(HomeScreen, TheQuickGuideWaitsOnTheQuickButtonUntilItIsClicked) {
  DrawAt(540, 960);
  GuideManager& guides = GuideManager::Instance();
  guides.ClearQueue();
  int steps = 0;
  events->Subscribe(
      UIChangeEventArgs::EventId(),
      Framework::EventHandler(this, "GuideStep", [&steps](const void*, const Framework::GameEventArgs& e) {
        steps += static_cast<const UIChangeEventArgs&>(e).EventType == UIChangeEventType::GuideStep;
      }));
  home->GuideInQuick();

  ASSERT_EQ(guides.GuideList.size(), 1u);
  const GuideFormData& step = *guides.GuideList.front();
  Engine::Transform* quick = Node("Content/Center/Btn_Quick");
  EXPECT_EQ(step.mIndex, 1);
  EXPECT_EQ(step.mTRectransform.get(), quick);
  const Engine::Vector3 finger = step.fingerPosition - quick->position();
  EXPECT_NEAR(finger.x, 5.0f, 0.01f);
  EXPECT_NEAR(finger.y, -25.0f, 0.01f);
  EXPECT_NEAR(finger.z, 0.0f, 0.01f);
  EXPECT_EQ(step.mTip, "");
  EXPECT_TRUE(step.IsShowFinger);
  const auto overlays = OpenedOf(UIFormId::GuideForm);
  ASSERT_EQ(overlays.size(), 1u);
  EXPECT_TRUE(std::any_cast<bool>(overlays.front()->data));

  Step(2);
  EXPECT_EQ(steps, 0);
  auto* button = quick->gameObject()->GetComponent<Engine::Button>();
  button->onClick.Invoke();
  Step(2);
  EXPECT_EQ(steps, 1);
  button->onClick.Invoke();
  Step(2);
  EXPECT_EQ(steps, 1) << "the step is over";
  guides.ClearQueue();
}

// Outside the organic flow the red packet icon is shown; its "animation"
// plays once when today's reward is taken and loops while it is still to
// earn or to claim.
TEST_F(HomeScreen, TheOnlineRedPacketLoopsItsAnimationUntilTodaysRewardIsTaken) {
  EXPECT_FALSE(Node("Content/Buttom/Btn_OnLineRdp/CoinIcon")->gameObject()->activeSelf());
  ASSERT_TRUE(Node("Content/Buttom/Btn_OnLineRdp/MoneyIcon")->gameObject()->activeSelf());
  auto* icon = Node("Content/Buttom/Btn_OnLineRdp/MoneyIcon")->gameObject()->GetComponent<Engine::SkeletonAnimation>();
  ASSERT_NE(icon, nullptr);
  const int64_t fiveMinutes = Framework::TimeSpan::FromMinutes(5).Ticks();
  const struct {
    bool taken;
    int64_t online;
    bool loop;
  } cases[] = {{false, 0, true},           {true, fiveMinutes, false}, {false, fiveMinutes - 1, true},
               {false, fiveMinutes, true}, {true, 0, false},           {false, 0, true}};
  OnLineData& record = OnLineManager::Instance().onLineData;
  for (const auto& c : cases) {
    record.SetGetReward(c.taken);
    record.SetTotalTimeTick(c.online);
    home->RefreshOnLine();
    const auto track = icon->animationState().GetCurrent(0);
    ASSERT_NE(track, nullptr) << c.taken << " " << c.online;
    EXPECT_EQ(track->animationName(), "animation") << c.taken << " " << c.online;
    EXPECT_EQ(track->loop, c.loop) << c.taken << " " << c.online;
    EXPECT_EQ(icon->animationState().GetCurrent(1), nullptr);
    Step();
  }
  RunFor(0.5);
  const Engine::Sprite* shown = icon->gameObject()->GetComponent<Engine::Image>()->sprite();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name().rfind("Icon_RedPacketShine_", 0), 0u) << shown->name();
}

// The counter refreshes the packet every second; the shine goes on through it.
TEST_F(HomeScreen, TheCountersRefreshDoesNotRestartTheLoop) {
  auto* icon = Node("Content/Buttom/Btn_OnLineRdp/MoneyIcon")->gameObject()->GetComponent<Engine::SkeletonAnimation>();
  ASSERT_NE(icon, nullptr);
  OnLineManager::Instance().onLineData.SetGetReward(false);
  home->RefreshOnLine();
  const auto loop = icon->animationState().GetCurrent(0);
  ASSERT_NE(loop, nullptr);
  RunFor(0.5);
  home->RefreshOnLine();
  EXPECT_EQ(icon->animationState().GetCurrent(0), loop);
  EXPECT_GT(loop->trackTime, 0.4f);
}

// The template greys the buttons of the modes a fresh install has locked;
// the refresh takes the grey off each mode as it unlocks (Collect after a
// Quick match, Online and Stage after a Collect match).
TEST_F(HomeScreen, LockedModesKeepTheirGreyLookUntilTheyUnlock) {
  auto looksLocked = [this](const std::string& button) {
    bool locked = true;
    for (const std::string& path : {button, button + "/Icon"}) {
      const auto* image = Node("Content/Center/" + path)->gameObject()->GetComponent<Engine::Image>();
      EXPECT_NE(image, nullptr) << path;
      if (image == nullptr) continue;
      const bool grey = image->material() != nullptr && image->material()->name() == "LockedMode";
      EXPECT_TRUE(grey || image->material() == nullptr) << path;
      locked = locked && grey;
    }
    return locked;
  };
  const struct {
    std::optional<GameMode> played;  // before the refresh
    bool matching, stage, collect;   // the locked look
  } cases[] = {{std::nullopt, true, true, true},
               {GameMode::Quick, true, true, false},
               {GameMode::Collect, false, false, false}};
  for (const auto& c : cases) {
    if (c.played) GameDataManager::Instance().AddGamePlay(2, *c.played, 4);
    home->RefreshUI();
    const std::string after =
        c.played ? "a match of mode " + std::to_string(static_cast<int>(*c.played)) : "a fresh install";
    EXPECT_EQ(looksLocked("Btn_Matching"), c.matching) << after;
    EXPECT_EQ(looksLocked("Btn_Stage"), c.stage) << after;
    EXPECT_EQ(looksLocked("Btn_Collect"), c.collect) << after;
    EXPECT_FALSE(looksLocked("Btn_Local")) << after;
    EXPECT_FALSE(looksLocked("Btn_Quick")) << after;
  }
}

}  // namespace
