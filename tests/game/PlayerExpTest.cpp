/*
 * Applies one gain of experience per table row and checks the level, the experience left over, the
 * level events and the saved record. Each row brings its own level table and starting point; the
 * log is cleared after that setup, so the events counted come from the tested gain alone.
 */
#include <gtest/gtest.h>

#include "game/match/PlayerManager.h"
#include "game/startup/tables/QZLevelInfo.h"
#include "ManagerTest.h"

namespace {

using QZ::Main::PlayerManager;

struct ExpCase {
  const char* name;
  // Tab-separated table rows; the last column is the experience needed.
  std::string levelRows;
  int level;
  int exp;
  int add;
  int expectedLevel;
  int expectedExp;
  const char* levelEvent;  // null: no level change
};

class PlayerExpTest : public Testing::ManagerTest, public ::testing::WithParamInterface<ExpCase> {};

// Four levels needing 100, 200, 300 and 400: the highest reachable is 3.
const std::string kFourLevels = "\t1\t1\t100\n\t2\t2\t200\n\t3\t3\t300\n\t4\t4\t400\n";

TEST_P(PlayerExpTest, AddExpRaisesTheLevelAndKeepsTheRest) {
  const ExpCase& c = GetParam();
  Table<QZ::Main::QZLevelInfo>(c.levelRows);
  StartAnalytics();
  PlayerManager& player = PlayerManager::Instance();
  player.FixLevel(c.level);
  player.AddExp(c.exp);
  ASSERT_EQ(player.UserData().mPlayerLevel, c.level) << "the starting experience must not level up";
  logs->Clear();

  player.AddExp(c.add);

  EXPECT_EQ(player.UserData().mPlayerLevel, c.expectedLevel);
  EXPECT_EQ(player.UserData().mExp, c.expectedExp);
  int levelEvents = 0;
  // Adds up the events of levels 1 to 9, so an extra one for a level passed on the way is caught
  // as well.
  for (int level = 1; level < 10; ++level) levelEvents += EventCount("Level_0" + std::to_string(level));
  EXPECT_EQ(levelEvents, c.levelEvent ? 1 : 0);
  if (c.levelEvent) {
    EXPECT_EQ(EventCount(c.levelEvent), 1);
  }
  EXPECT_EQ(PlayerManager::GetCustomData<QZ::Main::GMUserData>("UserData")->mExp, c.expectedExp);
}

// TwoLevelsAtOnce: 50 + 280 = 330, less 100 and 200 leaves 30 at level 3, with one event for the
// final level. UpToTheCap: 950 less 200, 300 and 400 leaves 50.
INSTANTIATE_TEST_SUITE_P(
    Levels, PlayerExpTest,
    ::testing::Values(
        ExpCase{"TwoLevelsAtOnce", kFourLevels, 1, 50, 280, 3, 30, "Level_03"},
        ExpCase{"BelowTheNeed", kFourLevels, 2, 0, 199, 2, 199, nullptr},
        // At the highest reachable level the need is consumed, the level kept.
        ExpCase{"AtTheCap", kFourLevels, 3, 0, 750, 3, 50, nullptr},
        ExpCase{"UpToTheCap", kFourLevels, 2, 0, 950, 3, 50, "Level_03"},
        // A row needing no experience cannot keep the loop going for ever.
        ExpCase{"RowNeedingNothing", "\t1\t1\t100\n\t2\t2\t0\n", 1, 0, 100, 1, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
