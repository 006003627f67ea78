/*
 * Checks two dialogs that pay through an advert: the booster, which fills a bar towards a cash-out
 * tier, and the one that offers a lost stake back. The first two tests feed tables of values to
 * the forms' static functions. The others open real forms on the lobby fixture, tap their buttons
 * and read texts, fill and visibility back. The goal comes from GetCashManager, the balance from
 * AssetManager and the bet from GameManager, all singletons, so a test sets them before it opens a
 * form.
 */
#include <gtest/gtest.h>

#include "game/economy/GetCashManager.h"
#include "game/economy/ui/AssetLostForm.h"
#include "game/economy/ui/AssetProgressForm.h"
#include "game/match/GameManager.h"
#include "LobbyScreenTest.h"

namespace {

using namespace QZ::Main;

constexpr const char* kProgress = "Content/BG/MoneyNode/ProgressBG/Text_Progress";
constexpr const char* kTarget = "Content/BG/MoneyNode/Text_Target";
constexpr const char* kBar = "Content/BG/MoneyNode/ProgressBG/ProgressFG";

// The value switches to thousands by its own size, not by that of the cost: 9,999 of 20,000 reads
// "9,999/20k", 10,000 reads "10k/20k". A balance above the cost is not capped (250k/100k), and
// 1,234,567 is rounded to 1,235k.
TEST(AssetProgressTexts, PlainBelowTenThousandAndInThousandsFromThere) {
  struct Case {
    double value, cost;
    const char* progress;
    const char* target;
  } const cases[] = {
      {9500, 20000, "9,500/20k", "20k"},     {12000, 20000, "12k/20k", "20k"},  {0, 100000, "0/100k", "100k"},
      {9999, 20000, "9,999/20k", "20k"},     {10000, 20000, "10k/20k", "20k"},  {250000, 100000, "250k/100k", "100k"},
      {1234567, 2000000, "1,235k/2,000k", "2,000k"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AssetProgressForm::ProgressText(c.value, c.cost), c.progress) << c.value;
    EXPECT_EQ(AssetProgressForm::TargetText(c.cost), c.target) << c.cost;
  }
}

// The row without players guards the division: its stake is 0, where an integer division by zero
// would be undefined.
TEST(AssetLostStake, OnePlayersShareOfThePotWithTheRemainderDropped) {
  struct Case {
    int bet, players, stake;
  } const cases[] = {{1000, 4, 250}, {1000, 2, 500}, {1001, 4, 250}, {0, 4, 0}, {1000, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(AssetLostForm::LostStake(c.bet, c.players), c.stake) << c.bet << " / " << c.players;
}

class BoostDialogs : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    // The counter is static and outlives a form. Without the reset, whether an opening is the free
    // first one would depend on the tests that ran before.
    AssetProgressForm::openTimes = 0;
  }
  // Makes this the local account's only task, replacing the list it had, so its cost is the goal
  // the booster measures against.
  static void Tier(double cost) {
    QZNormalStrategyWithdrawTaskData task;
    task.getId = std::string("Redwithdraw04");
    task.getCostAssets = cost;
    GetCashManager::Instance().SetLocalGetWithdrawTaskList({task});
  }
};

TEST_F(BoostDialogs, TheBoosterShowsTheTierProgressAndAPaidBoostFillsTheBarThenCloses) {
  // Past the tutorial the boost costs an advert and may be declined. Without this call the opening
  // would be the free one, with neither advert icon nor close button.
  Veteran();
  Tier(20000);
  Claim("PassStage", 9500);
  RunFor(0.3);
  auto* form = OpenForm<AssetProgressForm>(UIFormId::AssetProgressForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Text(*form, kProgress), "9,500/20k");
  EXPECT_EQ(Text(*form, kTarget), "20k");
  // 9500 / 20000 = 0.475.
  EXPECT_NEAR(Fill(*form, kBar), 0.475f, 1e-5f);
  EXPECT_TRUE(Shown(*form, "Content/BG/Btn_SpeedUp/AdIcon"));
  EXPECT_TRUE(Shown(*form, "Content/Title/Btn_Close"));

  // The count is taken before the tap, so claims made earlier in the test do not matter.
  const int done = TimesDone("ProgressAdd");
  ASSERT_TRUE(TapIn(*form, "Content/BG/Btn_SpeedUp"));
  RunFor(0.3);  // the advert pays at once on the desktop; the claim answers
  EXPECT_EQ(TimesDone("ProgressAdd"), done + 1);
  EXPECT_TRUE(form->IsPlayAiming());
  ASSERT_TRUE(TapIn(*form, "Content/Title/Btn_Close"));
  Step(2);
  EXPECT_TRUE(IsOpen(UIFormId::AssetProgressForm)) << "close is ignored while the bar fills";
  RunFor(AssetProgressForm::FillSeconds + AssetProgressForm::CloseDelay + 0.3);
  EXPECT_FALSE(IsOpen(UIFormId::AssetProgressForm));
  // The bar ends at the balance after the claim, so the expected fill is worked out from the
  // booked amount rather than from a fixed reward.
  const float filled = static_cast<float>(AssetManager::Instance().LocalHongBaoAllNum / 20000);
  EXPECT_NEAR(Fill(*form, kBar), filled, 1e-4f);
  EXPECT_GT(filled, 0.475f);
}

TEST_F(BoostDialogs, WithoutATierTaskTheBoosterShowsNothingToGainAndDividesByNothing) {
  Veteran();
  GetCashManager::Instance().SetLocalGetWithdrawTaskList({});
  auto* form = OpenForm<AssetProgressForm>(UIFormId::AssetProgressForm);
  ASSERT_NE(form, nullptr);
  // Whatever fill the form opens with is the reference: without a goal there is no ratio, and the
  // boost must leave the bar where it was.
  const float before = Fill(*form, kBar);
  EXPECT_EQ(Text(*form, kProgress), "");
  EXPECT_EQ(Text(*form, kTarget), "");
  ASSERT_TRUE(TapIn(*form, "Content/BG/Btn_SpeedUp"));
  // Only the close delay and a margin are waited for, since there is no bar to fill.
  RunFor(AssetProgressForm::CloseDelay + 0.5);
  EXPECT_FALSE(IsOpen(UIFormId::AssetProgressForm)) << "the boost is paid and the booster closes";
  EXPECT_EQ(Fill(*form, kBar), before);
  EXPECT_EQ(Text(*form, kProgress), "");

  Tier(0);  // a task without a cost counts as none
  form = OpenForm<AssetProgressForm>(UIFormId::AssetProgressForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Text(*form, kProgress), "");
  EXPECT_EQ(Fill(*form, kBar), before);
}

// Veteran is not called, so the account is still in the tutorial, and SetUp has reset openTimes,
// which makes this the first opening.
TEST_F(BoostDialogs, TheFirstBoosterOfTheTutorialIsFreeAndCannotBeDeclined) {
  Tier(20000);
  auto* form = OpenForm<AssetProgressForm>(UIFormId::AssetProgressForm);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(Shown(*form, "Content/BG/Btn_SpeedUp/AdIcon"));
  EXPECT_FALSE(Shown(*form, "Content/Title/Btn_Close"));
  ASSERT_TRUE(TapIn(*form, "Content/BG/Btn_SpeedUp"));
  RunFor(0.3);
  EXPECT_EQ(TimesDone("ProgressAdd"), 1);
  EXPECT_TRUE(AssetManager::Instance().CanShowAssetProgressForm()) << "a free boost records no use time";
  RunFor(AssetProgressForm::FillSeconds + AssetProgressForm::CloseDelay + 0.3);
  EXPECT_FALSE(IsOpen(UIFormId::AssetProgressForm));

  form = OpenForm<AssetProgressForm>(UIFormId::AssetProgressForm);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Shown(*form, "Content/BG/Btn_SpeedUp/AdIcon")) << "only the first opening is free";
}

TEST_F(BoostDialogs, TheLostBetDialogShowsTheStakeAndAnAdvertGivesItBack) {
  Veteran();
  // The stake is 1000 / 4 = 250, and the dialog shows it with a minus sign as a loss.
  GameManager::Instance().CurBetMoney = 1000;
  GameManager::Instance().CurPlayerNum = 4;
  auto* form = OpenForm<AssetLostForm>(UIFormId::AssetLostForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Text(*form, "Content/ContentNode/Money"), "-250");
  const double before = AssetManager::Instance().LocalHongBaoAllNum;
  ASSERT_TRUE(TapIn(*form, "Content/ButtonArea/AdGetBtn"));
  ASSERT_TRUE(TapIn(*form, "Content/ButtonArea/AdGetBtn"));  // a second tap while it runs is ignored
  RunFor(0.5);
  // A payment for each tap would leave before + 500.
  EXPECT_DOUBLE_EQ(AssetManager::Instance().LocalHongBaoAllNum, before + 250);
  EXPECT_EQ(TimesDone("GiveBack"), 1);
  EXPECT_FALSE(IsOpen(UIFormId::AssetLostForm));
}

}  // namespace
