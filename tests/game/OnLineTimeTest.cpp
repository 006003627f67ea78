/*
 * Runs the online-time counter through simulated time and checks its total, its stop at five
 * minutes and its restart on a new day. The fixture turns the ticks of the manager's live record
 * into seconds. The test is one long sequence, so each step builds on the time left by the steps
 * before it.
 */
#include <gtest/gtest.h>

#include "game/ManagerTest.h"
#include "game/lobby/OnLineManager.h"
#include "game/match/PlayerManager.h"
#include "runtime/clock/DateTime.h"

namespace {

using QZ::Main::OnLineManager;

class OnLineTime : public Testing::ManagerTest {
 protected:
  static double Seconds() {
    return static_cast<double>(OnLineManager::Instance().onLineData.TotalTimeTick()) / QZ::DateTime::TicksPerSecond;
  }
};

TEST_F(OnLineTime, CountsEverySecondAndStopsAtFiveMinutes) {
  OnLineManager& online = OnLineManager::Instance();
  EXPECT_TRUE(QZ::Main::PlayerManager::GetCustomData<QZ::Main::OnLineData>("OnLineData").has_value())
      << "a first run writes the record at once";
  online.NewDayInit(false);
  online.NewDayInit(false);  // a second entry keeps one counter
  RunFor(10.05);
  EXPECT_NEAR(Seconds(), 10.0, 0.1);
  // 10.05 s and 295 s make 305.05 s, enough to pass the 300 s limit.
  RunFor(295.0);
  const double stopped = Seconds();
  EXPECT_GE(stopped, 300.0);
  EXPECT_LT(stopped, 301.1) << "the first tick at or past 300 s stops it";
  RunFor(60.0);
  EXPECT_EQ(Seconds(), stopped);
  const auto saved = QZ::Main::PlayerManager::GetCustomData<QZ::Main::OnLineData>("OnLineData");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->TotalTimeTick(), online.onLineData.TotalTimeTick());

  online.NewDayInit(false);  // the main procedure entered again: the total stays
  EXPECT_EQ(Seconds(), stopped);
  // Set beforehand so that the new day has a flag to clear.
  online.onLineData.SetGetReward(true);
  online.NewDayInit(true);  // a new day starts from zero
  EXPECT_EQ(Seconds(), 0.0);
  EXPECT_FALSE(online.onLineData.GetReward());
  RunFor(3.05);
  EXPECT_NEAR(Seconds(), 3.0, 0.1);
}

}  // namespace
