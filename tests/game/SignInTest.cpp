/*
 * Checks the seven-day sign-in: how its cells look, how the stored day number is read, and that a
 * game day allows one sign-in. The first two tests call static functions with plain values; the
 * last signs in on a phone build, reads the account back and moves the clock a day on.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlatformBridgeTest.h"
#include "game/lobby/SignManager.h"
#include "game/platform/QZSDKLogicManager.h"

namespace {

using QZ::Main::SignManager;

// The seven cells as text: R received, S selected, B both, . neither.
std::string Cells(int signDay, bool done) {
  std::string cells;
  for (int i = 0; i < SignManager::DayCount; ++i) {
    // The case with both flags is tested first, otherwise B would come out as R.
    const QZ::Main::SignCellState cell = SignManager::DayCell(i, signDay, done);
    cells += cell.IsReceived && cell.IsSelect ? 'B' : cell.IsReceived ? 'R' : cell.IsSelect ? 'S' : '.';
  }
  return cells;
}

TEST(SignInCells, DaysOneToEight) {
  // signDay is the next day to sign, so it has already moved on once today is done. {2, true}
  // means day 1 was signed today, giving "B......"; {2, false} has day 1 behind it and day 2
  // waiting, giving "RS.....".
  struct Case {
    int signDay;
    bool done;
    std::string cells;
  } const cases[] = {
      {1, false, "S......"}, {2, true, "B......"},  {2, false, "RS....."}, {3, true, "RB....."},
      {4, true, "RRB...."},  {4, false, "RRRS..."}, {5, false, "RRRRS.."}, {6, true, "RRRRB.."},
      {7, false, "RRRRRRS"}, {7, true, "RRRRRB."},  {8, true, "RRRRRRB"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cells(c.signDay, c.done), c.cells) << c.signDay << " " << c.done;
}

TEST(SignInCells, StoredDayNumber) {
  // The number before the bar counts, and the bar may be missing. Without a number there, as in
  // "x|" or "|4", the day falls back to 1.
  struct Case {
    std::string value;
    int day;
  } const cases[] = {{"2|", 2}, {"7|", 7}, {"8|", 8}, {"", 1}, {"x|", 1}, {"3", 3}, {"|4", 1}};
  for (const Case& c : cases) EXPECT_EQ(SignManager::ParseSignDay(c.value), c.day) << c.value;
}

class SignIn : public Testing::PlatformBridgeTest {
 protected:
  void SetUp() override {
    PlatformBridgeTest::SetUp();
    PhoneBuild();
  }
};

TEST_F(SignIn, OneSignInPerGameDayUntilTheSeventh) {
  SetTime(Utc(2026, 3, 1, 10));
  SignManager& sign = SignManager::Instance();
  EXPECT_FALSE(sign.CheckTodayIsCheckIn());
  sign.SignDayEvent();
  EXPECT_EQ(sign.SignDay, 2);
  EXPECT_TRUE(sign.CheckTodayIsCheckIn());
  std::string stored;
  QZ::Main::QZSDKLogicManager::Instance().QueryPrivacyData(
      {"GameSign"}, true, [&](bool, const QZ::Main::QZPrivacyInfosData& reply) {
        if (reply.getPrivacyInfos && !reply.getPrivacyInfos->empty())
          stored = QZ::Main::TextOf(reply.getPrivacyInfos->front().getPrivacyValue);
      });
  // The reply comes through a callback that writes to the local above, so time has to run before
  // it is read.
  RunFor(0.3);
  EXPECT_EQ(stored, "2|") << "the local account keeps the next day number";
  // 10:00 UTC is 18:00 in UTC+8 on both dates, so exactly one game day has passed.
  SetTime(Utc(2026, 3, 2, 10));  // the next UTC+8 day
  EXPECT_FALSE(sign.CheckTodayIsCheckIn());
  // Day 8 lies past the last cell, so it counts as signed in even though nothing was signed on
  // this date.
  sign.SignDay = 8;
  EXPECT_TRUE(sign.CheckTodayIsCheckIn()) << "all seven done";
}

}  // namespace
