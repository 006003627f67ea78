#include <gtest/gtest.h>

#include "game/economy/ui/FlyRdpForm.h"
#include "game/lobby/LuckyManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "LobbyScreenTest.h"

namespace {

using namespace QZ::Main;

// The flying red packet from its shipped template, armed as the lobby arms
// it, with the local reward platform paying.
class FlyRdp : public Testing::LobbyScreenTest {
 protected:
  static GlobalLogicManager& Global() { return GlobalLogicManager::Instance(); }
  FlyRdpForm* Form() const { return dynamic_cast<FlyRdpForm*>(UIExtension::GetUIForm(ui, UIFormId::FlyRdpForm)); }
  // Arms the offer and waits the minute until the red packet flies.
  FlyRdpForm* Arrive() {
    Global().Init();
    RunFor(GlobalLogicManager::kFlyRdpDelay - 0.5, 0.25);
    RunFor(0.55, 0.05);
    return Form();
  }
  Engine::Vector3 Gift() const { return Form()->GiftButton->transform()->position(); }
  int Notices() const { return IsOpen(UIFormId::QZConfirmForm) ? 1 : 0; }
};

// Untapped, the red packet flies out and back along its six waypoints in
// 32 s and closes; the next one comes a minute later, and only one is on at
// a time however often the lobby opens.
TEST_F(FlyRdp, AnUntappedRedPacketFliesOutAndBackThenTheNextComesAMinuteLater) {
  Veteran();
  FlyRdpForm* form = Arrive();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(Global().IsFlyRdpArmed());
  // Within the few pixels the first frames of the flight move it.
  EXPECT_NEAR(Gift().x, form->Points[0].x, 20.0f);
  EXPECT_NEAR(Gift().y, form->Points[0].y, 20.0f);
  EXPECT_EQ(form->PointsReveser[0], form->Points[5]);
  RunFor(FlyRdpForm::FlySeconds, 0.05);
  EXPECT_NEAR(Gift().x, form->Points[5].x, 20.0f) << "at the far end of the route";
  EXPECT_NEAR(Gift().y, form->Points[5].y, 20.0f);
  Global().Init();
  EXPECT_FALSE(Global().IsFlyRdpArmed()) << "no second offer while one flies";
  RunFor(FlyRdpForm::FlySeconds + 1.5, 0.25);  // back, then the closing fade
  EXPECT_EQ(Form(), nullptr);
  EXPECT_TRUE(Global().IsFlyRdpArmed());
  RunFor(GlobalLogicManager::kFlyRdpDelay + 0.5, 0.25);
  EXPECT_NE(Form(), nullptr);
}

TEST_F(FlyRdp, ATapDuringATutorialDoesNothing) {
  FlyRdpForm* form = Arrive();  // the first match's tutorial is not complete
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(TapIn(*form, "GiftButton"));
  RunFor(0.5);
  EXPECT_NE(Form(), nullptr);
  EXPECT_EQ(TimesDone("FlyRdp"), 0);

  Veteran();
  LuckyManager::Instance().IsGuide = true;
  ASSERT_TRUE(TapIn(*form, "GiftButton"));
  RunFor(0.5);
  EXPECT_NE(Form(), nullptr) << "the dice-bet tutorial blocks it too";
  EXPECT_EQ(TimesDone("FlyRdp"), 0);
}

TEST_F(FlyRdp, ATapPlaysTheAdvertClosesTheRedPacketAndPaysItsDampedReward) {
  Veteran();
  FlyRdpForm* form = Arrive();
  ASSERT_NE(form, nullptr);
  const double before = AssetManager::Instance().LocalHongBaoAllNum;
  ASSERT_TRUE(TapIn(*form, "GiftButton"));
  RunFor(0.5);
  EXPECT_EQ(Form(), nullptr);
  EXPECT_EQ(TimesDone("FlyRdp"), 1);
  EXPECT_GT(AssetManager::Instance().LocalHongBaoAllNum, before);
  EXPECT_TRUE(Global().IsFlyRdpArmed());
}

TEST_F(FlyRdp, ATapAtTheDailyLimitShowsTheNoticeAndArmsNoMore) {
  Veteran();
  FlyRdpForm* form = Arrive();
  ASSERT_NE(form, nullptr);
  while (!AssetManager::Instance().IsAssetMissionimit("FlyRdp", true)) {
    Claim("FlyRdp", 1);
    RunFor(0.2);
  }
  ASSERT_TRUE(TapIn(*form, "GiftButton"));
  Step(3);
  EXPECT_EQ(Form(), nullptr);
  EXPECT_EQ(Notices(), 1);
  EXPECT_FALSE(Global().IsFlyRdpArmed());
}

}  // namespace
