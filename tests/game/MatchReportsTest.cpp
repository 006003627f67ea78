/*
 * Sends report strings through SendMatchReport and checks where each one ends up: as an analytics
 * event or as a counter in the statistics.
 */
#include <gtest/gtest.h>

#include "game/match/ui/MatchReports.h"
#include "game/platform/StatManager.h"
#include "ManagerTest.h"

namespace {

using QZ::Main::SendMatchReport;

class MatchReports : public Testing::ManagerTest {};

// Each report reaches the manager that handles it, with its arguments.
TEST_F(MatchReports, ReportsReachTheAnalyticsThePlatformAndTheStatistics) {
  StartAnalytics();
  SendMatchReport("Quick_Finish");
  // The text before the first colon names the event, and the rest, n:4, becomes its playerNum
  // value.
  SendMatchReport("Roles:n:4");
  SendMatchReport("AddGameBeingCount");
  SendMatchReport("AddGameEndCount");
  EXPECT_EQ(EventCount("Quick_Finish"), 1);
  EXPECT_EQ(EventCount("Roles"), 1);
  EXPECT_GE(logs->Count(Engine::LogType::Log, "\"playerNum\":\"n:4\""), 1) << "the player count goes with it";
  const QZ::Main::StatData& stats = QZ::Main::StatManager::Instance().UserData;
  EXPECT_EQ(stats.GameBeingCount, 1);
  EXPECT_EQ(stats.GameEndCount, 1);
  EXPECT_EQ(stats.GameFinishCount, 0);
}

}  // namespace
