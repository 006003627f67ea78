/*
 * Drives the wheel manager through one day on a manual clock and compares its spin counts,
 * free-spin grants and choice of table rounds with fixed values. The day tests share the manager
 * singleton: a spin changes its counters, and DataRefresh grants the second free spin once the
 * wait is over, so a refresh has to come between moving the clock and checking for it. The draw
 * test at the end needs no fixture, because it builds its own rounds and passes the draw value in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ManagerTest.h"
#include "game/lobby/TurntableManager.h"
#include "game/lobby/ui/TurntableForm.h"
#include "game/startup/RegionInfoManager.h"

namespace {

using namespace QZ::Main;

// The wheel's day over the shipped table of ten rounds, on the manual clock.
class LuckyWheelTest : public Testing::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ShippedTables();
    clock->SetUtcNow(Utc(2026, 5, 4, 2));
    // The reset comes after the clock is set, because the hour's wait for the second free spin is
    // measured from it.
    Wheel().NewDayInit(true);
  }
  static TurntableManager& Wheel() { return TurntableManager::Instance(); }
  // The three counters as one comparable value: {1, 0, 1} is one spin made, no free spin waiting
  // and one free spin used.
  struct Day {
    int spins, free, used;
    bool operator==(const Day&) const = default;
  };
  static Day Today() {
    const TurnTableData& d = Wheel().turnTableData;
    return {d.DialPlayNums(), d.FreeTime(), d.HadFreeTime()};
  }
  // One spin as the form counts it: a free spin is also marked used.
  static void Spin() {
    // From {0, 1, 0} both calls run and give {1, 0, 1}; with no free spin waiting only the spin
    // count rises.
    if (Wheel().turnTableData.FreeTime() >= 1) Wheel().SetFreeGet();
    Wheel().AddTurnTime();
  }
  // Compares addresses, not contents, so two rows with equal values stay distinct. A pointer that
  // is not in the table gives -1.
  static int RowOf(const QZTurntableInfo* row) {
    const auto& all = Wheel().HFTurntableInfo;
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] == row) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(LuckyWheelTest, DayStatesFromTheResetToTheTenthSpin) {
  EXPECT_EQ(Today(), (Day{0, 1, 0}));
  Spin();
  EXPECT_EQ(Today(), (Day{1, 0, 1}));
  Wheel().DataRefresh();
  EXPECT_EQ(Today(), (Day{1, 0, 1})) << "the hour after the reset is not over";
  RunFor(3601.0, 60.0);
  Wheel().DataRefresh();
  EXPECT_EQ(Today(), (Day{1, 1, 1})) << "the second free spin";
  Spin();
  EXPECT_EQ(Today(), (Day{2, 0, 2}));
  RunFor(7201.0, 60.0);
  Wheel().DataRefresh();
  EXPECT_EQ(Today(), (Day{2, 0, 2})) << "no third free spin";
  // Two spins are already counted, so eight more reach the day's ten; none is free, so the used
  // count stays at 2.
  for (int i = 0; i < 8; ++i) Spin();
  EXPECT_EQ(Today(), (Day{10, 0, 2}));
  EXPECT_TRUE(Wheel().CheckTodayIsUseUp());
  Spin();
  EXPECT_EQ(Today(), (Day{10, 0, 2})) << "the eleventh spin counts nothing";

  // The record is kept under its key and read back after a restart.
  EXPECT_NE(Setting("TurnTableData").find("\"DialPlayNums\":10"), std::string::npos) << Setting("TurnTableData");
}

TEST_F(LuckyWheelTest, AnUnusedFirstFreeSpinHoldsBackTheSecond) {
  // Two hours pass, yet the waiting free spin stays at 1 and does not grow to 2.
  RunFor(7200.0, 60.0);
  Wheel().DataRefresh();
  EXPECT_EQ(Today(), (Day{0, 1, 0}));
  Spin();
  Wheel().DataRefresh();
  EXPECT_EQ(Today(), (Day{1, 1, 1})) << "granted at once: the hour is long over";
}

TEST_F(LuckyWheelTest, SpinCountPicksThePreviousAndCurrentRounds) {
  // A round is eight rows, numbered from 0. After 9 spins the previous round starts at (9 - 1) * 8
  // = 64 and the current one at 9 * 8 = 72. The ends are clamped: 0 spins gives row 0 for both, 10
  // spins row 72 for both.
  struct Case {
    int spins;
    int previousFirstRow;
    int currentFirstRow;
  } const cases[] = {{0, 0, 0}, {1, 0, 8}, {9, 64, 72}, {10, 72, 72}};
  for (const Case& c : cases) {
    Wheel().turnTableData.SetDialPlayNums(c.spins);
    Wheel().InitCurInfo();
    for (int slot = 0; slot < 8; ++slot) {
      EXPECT_EQ(RowOf(Wheel().LastHFTurntableInfo[static_cast<size_t>(slot)]), c.previousFirstRow + slot)
          << c.spins << " spins, slot " << slot + 1;
      EXPECT_EQ(RowOf(Wheel().CurHFTurntableInfo[static_cast<size_t>(slot)]), c.currentFirstRow + slot)
          << c.spins << " spins, slot " << slot + 1;
    }
  }
  // Any other count leaves the rounds as they were.
  Wheel().turnTableData.SetDialPlayNums(11);
  Wheel().InitCurInfo();
  EXPECT_EQ(RowOf(Wheel().CurHFTurntableInfo[0]), 72);
}

TEST_F(LuckyWheelTest, SlotAmountsFollowTheCountry) {
  const std::vector<int> prize = {100, 200, 300};
  // ID takes the second amount and IN the third; the other two countries take the first.
  struct Case {
    const char* country;
    int amount;
  } const cases[] = {{"ID", 200}, {"IN", 300}, {"US", 100}, {"BR", 100}};
  for (const Case& c : cases) {
    RegionInfoManager::Instance().SetCountryName(c.country);
    EXPECT_EQ(Wheel().GetPrizeAmount(prize), c.amount) << c.country;
  }
}

// Four slots of rates 0.25, 0.5, 0 and 0.125: bands [0, 0.25), [0.25, 0.75),
// none, [0.75, 0.875].
TEST(LuckyWheelDraw, EveryDrawUpToTheRateSumHitsASlot) {
  std::vector<QZTurntableInfo> rows(4);
  const float rates[] = {0.25f, 0.5f, 0.0f, 0.125f};
  TurntableManager::Round round{};
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].Rate = rates[i];
    round[i] = &rows[i];
  }
  // Slots count from 1, and 0 means no hit. A draw of 0.75 passes over the empty third slot to 4,
  // and 0.875, the full sum, still hits 4, while 0.9 lies beyond it.
  struct Case {
    float v;
    int slot;
  } const cases[] = {{0.0f, 1},   {0.1f, 1},   {0.25f, 2}, {0.5f, 2},
                     {0.75f, 4},  {0.8f, 4},   {0.875f, 4}, {0.9f, 0}, {1.0f, 0}};
  for (const Case& c : cases) EXPECT_EQ(TurntableForm::DrawSlot(round, c.v), c.slot) << "v = " << c.v;

  // Tenths add up to a hair off 1 in single precision; a draw of 1 still hits the last slot.
  std::vector<QZTurntableInfo> tenths(8);
  const float tenthRates[] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.2f};
  // Replaces all eight entries, so no row of the four-slot round is left in the draw.
  for (size_t i = 0; i < tenths.size(); ++i) {
    tenths[i].Rate = tenthRates[i];
    round[i] = &tenths[i];
  }
  EXPECT_EQ(TurntableForm::DrawSlot(round, 1.0f), 8);
  EXPECT_EQ(TurntableForm::DrawSlot(round, 0.1f), 2) << "a border between two slots goes to the upper one";
}

}  // namespace
