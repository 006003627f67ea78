/*
 * Checks the slot machine offer from the amount it draws to the moment its form closes. The first
 * two tests call static helpers for the amount, the digit string and the strip offset; the fixture
 * tests open the real form, tap its buttons and advance time with RunFor or Step. The spin test
 * joins both halves: it takes the amount from the form's claim, turns it into digits and offsets
 * with the same helpers and compares them with where the reels stopped. Balance, offer flag and
 * waiting dialogs are read from the AdManager and AssetManager singletons, not from the form.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Random.h"
#include "game/lobby/ui/SlotMachinesForm.h"
#include "game/lobby/ui/SlotNunberItem.h"
#include "game/platform/AdManager.h"
#include "LobbyScreenTest.h"

namespace {

using namespace QZ::Main;

TEST(SlotAmount, IsDrawnFromHalfTheDampedPrizeUpToThePrize) {
  struct Case {
    // Both bounds are cut to whole numbers: a prize of 7 halves to 3.5 and gives 3 to 7, 7.5
    // halves to 3.75 and gives the same range, and 1 may pay 0.
    double prize;
    int low, high;
  } const cases[] = {{0, 0, 0}, {7, 3, 7}, {1, 0, 1}, {100, 50, 100}, {7.5, 3, 7}};
  for (const Case& c : cases) {
    std::set<int> seen;
    // Seeding before each draw makes the 200 draws repeatable, so the checks on the extremes below
    // do not depend on luck.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      Engine::Random::Reset(seed);
      const int n = SlotMachinesForm::DrawAmount(c.prize, 0.5f, 1.0f);
      EXPECT_GE(n, c.low) << c.prize;
      EXPECT_LE(n, c.high) << c.prize;
      seen.insert(n);
    }
    // The set is ordered, so its first and last elements are the smallest and largest draws. Both
    // bounds must really occur; the range checks alone would accept a draw that never left the
    // middle.
    EXPECT_EQ(*seen.begin(), c.low) << c.prize;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.prize;
  }
}

TEST(SlotReels, ShowSixDigitsWithLeadingZerosAndStopAtTheirStripOffsets) {
  EXPECT_EQ(SlotMachinesForm::ReelDigits(0), "000000");
  EXPECT_EQ(SlotMachinesForm::ReelDigits(7), "000007");
  EXPECT_EQ(SlotMachinesForm::ReelDigits(123456), "123456");
  EXPECT_EQ(SlotMachinesForm::ReelDigits(12345678), "123456") << "the first six characters of a longer amount";
  const float offsets[] = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, 0.9f};
  // Each digit up to 8 lies 0.1 lower on the strip than the one before, from 0.8 for 0 down to 0.0
  // for 8; 9 wraps round to 0.9.
  for (int digit = 0; digit <= 9; ++digit)
    EXPECT_FLOAT_EQ(SlotNunberItem::GetOffset(std::to_string(digit)), offsets[digit]) << digit;
  // Text that is no digit falls back to the offset of 9.
  EXPECT_FLOAT_EQ(SlotNunberItem::GetOffset("x"), 0.9f);
}

class SlotMachines : public Testing::LobbyScreenTest {};

// A spin pays the drawn amount; the reels start right to left 0.2 s apart,
// each turns four times in 6 s and lands on its digit; the form closes only
// when the leftmost reel stops.
TEST_F(SlotMachines, ASpinPaysTheDrawnAmountAndTheReelsLandOnItsDigits) {
  Veteran();
  AdManager::Instance().ShowSlotMachinesForm = true;
  auto* form = OpenForm<SlotMachinesForm>(UIFormId::SlotMachinesForm);
  ASSERT_NE(form, nullptr);
  // 0.8 is the offset of digit 0, so the form opens showing 000000.
  for (int k = 0; k < SlotMachinesForm::ReelCount; ++k) {
    ASSERT_NE(form->Reel(k), nullptr) << k;
    EXPECT_FLOAT_EQ(form->Reel(k)->TextureOffset().y, 0.8f) << "reset";
  }
  const double before = AssetManager::Instance().LocalHongBaoAllNum;
  ASSERT_TRUE(TapIn(*form, "Content/OkButton"));
  ASSERT_TRUE(TapIn(*form, "Content/Image/OkButton1"));  // ignored: a spin runs
  RunFor(0.3);
  // The claim and the payment are there 0.3 s after the tap, long before the reels stop; the reels
  // only display a result that is already fixed.
  ASSERT_TRUE(form->Claim().has_value());
  const int amount = static_cast<int>(form->Claim()->prizeAmount);
  EXPECT_DOUBLE_EQ(AssetManager::Instance().LocalHongBaoAllNum, before + amount);
  EXPECT_FALSE(Shown(*form, "Content/OkButton")) << "the buttons hide while the reels turn";
  EXPECT_FALSE(Shown(*form, "Content/CloseButton"));

  // This is 6.8 s after the tap. Reel 5 started first and needs 6 s, while reel 0 starts 5 x 0.2 =
  // 1 s later and so cannot stop before 7 s; the next 1.2 s carry the clock past that.
  RunFor(6.5);
  EXPECT_TRUE(form->Reel(5)->IsEnded()) << "the rightmost reel started first";
  EXPECT_TRUE(IsOpen(UIFormId::SlotMachinesForm)) << "the leftmost reel still turns";
  RunFor(1.2);
  EXPECT_FALSE(IsOpen(UIFormId::SlotMachinesForm));
  EXPECT_FALSE(AdManager::Instance().ShowSlotMachinesForm);
  const std::string digits = SlotMachinesForm::ReelDigits(amount);
  for (int k = 0; k < SlotMachinesForm::ReelCount; ++k) {
    // Four whole turns plus the digit's offset: a reel showing 3 stops at 4.5.
    const float expected = 4.0f + SlotNunberItem::GetOffset(std::string(1, digits[static_cast<size_t>(k)]));
    EXPECT_NEAR(form->Reel(k)->TextureOffset().y, expected, 1e-4f) << "reel " << k;
  }
}

TEST_F(SlotMachines, ClosedWhileTheReelsTurnItStillShowsTheReceiveDialog) {
  Veteran();
  auto* form = OpenForm<SlotMachinesForm>(UIFormId::SlotMachinesForm);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(TapIn(*form, "Content/OkButton"));
  RunFor(0.3);
  ASSERT_TRUE(form->Claim().has_value());
  EXPECT_FALSE(AssetManager::Instance().WaitToShowList.empty()) << "the receive dialog waits for the reels";
  // Closing at about 0.3 s cuts the spin short, so the waiting dialog has to be released by the
  // close itself and not by the last reel.
  form->Close(true);
  Step(2);
  EXPECT_FALSE(IsOpen(UIFormId::SlotMachinesForm));
  EXPECT_TRUE(AssetManager::Instance().WaitToShowList.empty()) << "shown at the close";
}

TEST_F(SlotMachines, DecliningClosesTheOfferAndShowsNoSpin) {
  Veteran();
  auto* form = OpenForm<SlotMachinesForm>(UIFormId::SlotMachinesForm);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(TapIn(*form, "Content/CloseButton"));
  Step(2);
  EXPECT_FALSE(IsOpen(UIFormId::SlotMachinesForm));
  EXPECT_EQ(TimesDone("Slot"), 0);
}

// Three declined rewarded adverts queue the slot offer as a form.
TEST_F(SlotMachines, ThreeDeclinedAdvertsQueueTheOffer) {
  Veteran();
  for (int declined = 0; declined < 3; ++declined) AdManager::Instance().ToGiveUpAdReward(true);
  Step(5);
  EXPECT_TRUE(IsOpen(UIFormId::SlotMachinesForm));
  EXPECT_TRUE(AdManager::Instance().ShowSlotMachinesForm);
}

}  // namespace
