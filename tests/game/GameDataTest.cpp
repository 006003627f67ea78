/*
 * Checks the player's match record kept by GameDataManager: mode unlocks, match counts, opponent
 * levels, props, rewards, bets and opponent names. Tests fill small tables or store a JSON record
 * under "GameData", then call the manager and inspect the result. Releasing the singleton makes
 * the next access load from the settings again, which is how saved values and hand-written records
 * are tested. Matches also feed the daily tasks and analytics events, so those are read alongside
 * the record.
 */
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "framework/event/EventComponent.h"
#include "game/startup/ui/UIChangeEventArgs.h"
#include "game/economy/AssetManager.h"
#include "game/economy/TaskManager.h"
#include "game/match/GameDataManager.h"
#include "runtime/core/JsonMapper.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/tables/QZAiLevelInfo.h"
#include "game/startup/tables/QZBetInfo.h"
#include "game/startup/tables/QZChessFinishRewardInfo.h"
#include "game/startup/tables/QZNameInfo.h"
#include "game/startup/tables/QZTaskInfo.h"
#include "ManagerTest.h"

namespace {

using QZ::Main::GameData;
using QZ::Main::GameDataManager;
using QZ::Main::GameMode;
using QZ::Main::GameModeData;

class GameDataTest : public Testing::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // The last column of the last row, 3, is the highest level an opponent can be raised to; the
    // level tests below depend on it.
    Table<QZ::Main::QZAiLevelInfo>("\t1\t1\tl1\t0.5\t0.5\t1\n\t2\t1\tl2\t0.5\t0.5\t3\n");
    // One daily task per kind: Computer 1, OnLine 2, Stage 3.
    Table<QZ::Main::QZTaskInfo>("\t1\t1\tn\tt\tk\t3\tm\tma\t300\n\t2\t2\tn\tt\tk\t3\tm\tma\t300\n"
                                "\t3\t3\tn\tt\tk\t3\tm\tma\t300\n");
  }

  // Fetched anew on each call, because the tests release the singleton midway and a kept reference
  // would outlive it.
  GameDataManager& Games() { return GameDataManager::Instance(); }
  // Dereferences the record of the mode, so it must exist. GetGameData makes the missing ones,
  // even for a stored text that holds only CollectModeData.
  static const GameModeData& Mode(const GameData& data, GameMode mode) {
    switch (mode) {
      case GameMode::Local: return *data.LocalModeData;
      case GameMode::Quick: return *data.QuickModeData;
      case GameMode::Online: return *data.OnLineModeData;
      case GameMode::Stage: return *data.StageModeData;
      case GameMode::Collect: return *data.CollectModeData;
    }
    return *data.LocalModeData;
  }
  static int TaskCount(int id) {
    for (const auto& model : QZ::Main::TaskManager::Instance().GetTaskData().TaskModels)
      if (model.id == id) return model.missionCount;
    // -1 keeps an absent task apart from one that exists with a count of 0.
    return -1;
  }
  void SetCountry(const char* code) { QZ::Main::RegionInfoManager::Instance().SetCountryName(code); }
};

TEST_F(GameDataTest, FirstRunOpensLocalAndQuickOnly) {
  const GameData& data = Games().GetGameData();
  EXPECT_TRUE(data.LocalModeData->IsUnlock());
  EXPECT_TRUE(data.QuickModeData->IsUnlock());
  EXPECT_FALSE(data.OnLineModeData->IsUnlock());
  EXPECT_FALSE(data.StageModeData->IsUnlock());
  EXPECT_FALSE(data.CollectModeData->IsUnlock());
  const auto tree = QZ::JsonMapper::ToTree(Setting("GameData"));
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->begin().key(), "IsCompleteGameGuide");
  EXPECT_EQ((*tree)["QuickModeData"]["IsUnlock"], true);
  // The unlock flag is saved under its property name alone, while the prop count is saved under
  // both names with equal values.
  EXPECT_FALSE((*tree)["QuickModeData"].contains("mIsUnlock"));
  EXPECT_EQ((*tree)["LuckyLudoNum"], (*tree)["mLuckyLudoNum"]);
}

// Unlocks follow match counts, not the stored flags: one Quick match opens Collect, and one
// Collect match opens Online and Stage. Flags stored as true are therefore locked again when the
// count is 0. The cases use both "GameCount" and "mGameCount", as either name is read.
TEST_F(GameDataTest, StoredRecordsGetTheirUnlocksRecomputed) {
  struct Case {
    const char* stored;
    bool collect, online, stage;
  };
  const Case cases[] = {
      // A stored Collect flag without a Quick match is locked again.
      {R"({"QuickModeData":{"mGameCount":0,"IsUnlock":true},"CollectModeData":{"IsUnlock":true}})", false, false,
       false},
      {R"({"QuickModeData":{"GameCount":1,"IsUnlock":true},"CollectModeData":{}})", true, false, false},
      {R"({"QuickModeData":{"mGameCount":2,"IsUnlock":true},"CollectModeData":{"mGameCount":1},)"
       R"("OnLineModeData":{},"StageModeData":{}})",
       true, true, true},
      // Missing records are made: Local and Quick open, the others locked,
      // even after a Collect match.
      {R"({"CollectModeData":{"mGameCount":1}})", false, false, false},
      // Online and Stage follow the Collect count, not the Quick one.
      {R"({"QuickModeData":{"mGameCount":3,"IsUnlock":true},"CollectModeData":{"mGameCount":0},)"
       R"("OnLineModeData":{"IsUnlock":true},"StageModeData":{"IsUnlock":true}})",
       true, false, false},
  };
  for (const Case& c : cases) {
    settings->SetString("GameData", c.stored);
    // The text is stored first and the manager dropped second, so the next Games() call loads this
    // case rather than serving the record of the previous one.
    GameDataManager::ReleaseInstance();
    const GameData& data = Games().GetGameData();
    EXPECT_TRUE(data.LocalModeData->IsUnlock()) << c.stored;
    EXPECT_TRUE(data.QuickModeData->IsUnlock()) << c.stored;  // stored open, or made open
    EXPECT_EQ(data.CollectModeData->IsUnlock(), c.collect) << c.stored;
    EXPECT_EQ(data.OnLineModeData->IsUnlock(), c.online) << c.stored;
    EXPECT_EQ(data.StageModeData->IsUnlock(), c.stage) << c.stored;
  }
}

struct PlayCase {
  GameMode mode;
  bool win;
  int taskId;  // the daily task counted, 0 for none
  // The unlocks expected after both matches of the test, not after the first one.
  bool opensCollect, opensOnlineAndStage;
};

class GameDataPlayTest : public GameDataTest, public ::testing::WithParamInterface<PlayCase> {};

// Two matches are played in one mode: a win, then the result under test. First place counts as a
// win and third does not. After a loss the match count is 2, the win count 1 and the streak 0.
TEST_P(GameDataPlayTest, AddGamePlayCountsByModeAndResult) {
  const PlayCase& c = GetParam();
  StartAnalytics();
  Games().AddGamePlay(1, c.mode, 4);  // a first win builds a streak to break
  Games().AddGamePlay(c.win ? 1 : 3, c.mode, 4);

  const GameData& data = Games().GetGameData();
  const GameModeData& mode = Mode(data, c.mode);
  EXPECT_EQ(data.mGamePlayCount, 2);
  EXPECT_EQ(data.mGameWinCount, c.win ? 2 : 1);
  EXPECT_EQ(mode.mGameCount, 2);
  EXPECT_EQ(mode.mGameWinCount, c.win ? 2 : 1);
  EXPECT_EQ(mode.mWinStreakCount, c.win ? 2 : 0);
  // Daily tasks count wins only: a win followed by a loss leaves 1. Local and Quick share task 1,
  // Online has 2, Stage has 3, and Collect moves none, so the other tasks must stay at 0.
  for (int id = 1; id <= 3; ++id) EXPECT_EQ(TaskCount(id), id == c.taskId ? (c.win ? 2 : 1) : 0) << id;
  EXPECT_EQ(data.CollectModeData->IsUnlock(), c.opensCollect);
  EXPECT_EQ(data.OnLineModeData->IsUnlock(), c.opensOnlineAndStage);
  EXPECT_EQ(data.StageModeData->IsUnlock(), c.opensOnlineAndStage);
  if (c.mode == GameMode::Stage) {
    // The stage index moves on with a win and stays after a loss. The event number follows the
    // wins, so the second win sends Stagepass0002 and does not send Stagepass0001 again.
    EXPECT_EQ(mode.mGameInfoIndex, c.win ? 2 : 1);
    EXPECT_EQ(EventCount("Stagepass0001"), 1);
    EXPECT_EQ(EventCount("Stagepass0002"), c.win ? 1 : 0);
  }

  // What was counted is what the next run reads.
  const auto counted = [&](const GameData& d) {
    const GameModeData& m = Mode(d, c.mode);
    return std::vector<int>{d.mGamePlayCount, d.mGameWinCount, m.mGameCount, m.mGameWinCount, m.mWinStreakCount,
                            m.mGameInfoIndex, d.CollectModeData->IsUnlock(), d.OnLineModeData->IsUnlock()};
  };
  // Copied out as plain numbers before the release, so nothing is read through data once the
  // manager it came from is gone.
  const std::vector<int> before = counted(data);
  GameDataManager::ReleaseInstance();
  EXPECT_EQ(counted(Games().GetGameData()), before);
}

// Quick matches open Collect, and Collect matches open Online and Stage but not Collect itself.
// Local, Online and Stage matches open nothing, even when won.
INSTANTIATE_TEST_SUITE_P(Modes, GameDataPlayTest,
                         ::testing::Values(PlayCase{GameMode::Local, true, 1, false, false},
                                           PlayCase{GameMode::Local, false, 1, false, false},
                                           PlayCase{GameMode::Quick, true, 1, true, false},
                                           PlayCase{GameMode::Quick, false, 1, true, false},
                                           PlayCase{GameMode::Online, true, 2, false, false},
                                           PlayCase{GameMode::Stage, true, 3, false, false},
                                           PlayCase{GameMode::Stage, false, 3, false, false},
                                           PlayCase{GameMode::Collect, true, 0, false, true},
                                           PlayCase{GameMode::Collect, false, 0, false, true}));

TEST_F(GameDataTest, FifthStageWinSendsStagepass0005) {
  StartAnalytics();
  for (int i = 0; i < 5; ++i) Games().AddGamePlay(1, GameMode::Stage, 2);
  EXPECT_EQ(EventCount("Stagepass0005"), 1);
}

TEST_F(GameDataTest, LocalWinsStrengthenOneOpponent) {
  for (int level : {1, 3, 1}) Games().SetLocalAiLevel(level);
  Games().SetLocalAiLevel(2);  // a fourth opponent level is not kept
  // The last argument is the number of players. A four-player win raises one entry of the list,
  // while a two-player win raises the separate mLocal2PAiLevel and leaves the list alone.
  Games().AddGamePlay(1, GameMode::Local, 4);
  Games().AddGamePlay(1, GameMode::Local, 2);
  const GameData& data = Games().GetGameData();
  std::vector<int> levels = *data.mLocalAiLevel;
  // Either of the two 1s may be the one raised, so the order is not fixed. Sorting works on a copy
  // and leaves the manager's list untouched.
  std::sort(levels.begin(), levels.end());
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));  // one 1 rose to 2; MaxAiLevel 3 is never passed
  EXPECT_EQ(data.mLocal2PAiLevel, 2);
}

TEST_F(GameDataTest, RaisedOpponentLevelsStayWithinOneAndTheMaximum) {
  // MaxAiLevel is 3 (the last AiLevelInfo row). Each case has one entry the
  // rule may take, so the shuffle does not matter.
  struct Case {
    const char* name;
    const char* stored;
    bool online;
    // The amount added to a level, not the level reached; it may be negative. For example 2 + 5 is
    // held at 3, and 2 - 5 is held at 1.
    int level;
    std::vector<int> levels;  // sorted, after the change
  };
  const Case cases[] = {
      {"opponents at the maximum are passed over", R"({"mLocalAiLevel":[3,3,1]})", false, 1, {2, 3, 3}},
      {"all at the maximum: nothing changes", R"({"mLocalAiLevel":[3,3,3]})", false, 1, {3, 3, 3}},
      {"clamped to the maximum", R"({"mLocalAiLevel":[2,3,3]})", false, 5, {3, 3, 3}},
      {"levels 0 and above the maximum are left", R"({"mLocalAiLevel":[0,9,2]})", false, 1, {0, 3, 9}},
      {"online: every entry from 2 below the maximum", R"({"mOnlineAiLevel":[1,2,2]})", true, 1, {1, 3, 3}},
      {"online: clamped to at least 1", R"({"mOnlineAiLevel":[2,3]})", true, -5, {1, 3}},
  };
  for (const Case& c : cases) {
    settings->SetString("GameData", c.stored);
    GameDataManager::ReleaseInstance();
    // Local play raises a single entry picked from those between 1 and the maximum, while online
    // play changes each entry from 2 up to below the maximum. So online [1,2,2] plus 1 becomes 1,
    // 3, 3, with the 1 left as it was.
    if (c.online) {
      Games().AddOnlineAiLevel(c.level);
    } else {
      Games().AddLocalAiLevel(c.level);
    }
    GameDataManager::ReleaseInstance();  // read back what was saved
    const GameData& data = Games().GetGameData();
    std::vector<int> levels = *(c.online ? data.mOnlineAiLevel : data.mLocalAiLevel);
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, c.levels) << c.name;
  }
}

TEST_F(GameDataTest, PropCountsNeverGoBelowZeroAndTellTheScreens) {
  auto* hub = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
  QZ::GameEntryBase::SetEvent(hub);
  int refreshes = 0;
  hub->Subscribe(QZ::Main::UIChangeEventArgs::EventId(),
                 Framework::EventHandler(this, "props", [&](const void*, const Framework::GameEventArgs& e) {
                   // The cast holds because the handler is subscribed under the id of
                   // UIChangeEventArgs. Other kinds of change share that id, hence the check of
                   // EventType.
                   const auto& change = static_cast<const QZ::Main::UIChangeEventArgs&>(e);
                   if (change.EventType == QZ::Main::UIChangeEventType::RefreshProp) ++refreshes;
                 }));
  Games().AddLuckyLudo(2);
  // 2 - 5 is held at 0, and this call still has to send its own refresh, making three for the
  // three calls.
  Games().AddLuckyLudo(-5);
  Games().AddShieldNum(3);
  EXPECT_EQ(Games().GetGameData().mLuckyLudoNum, 0);
  EXPECT_EQ(Games().GetGameData().mShieldNum, 3);
  // A frame is ticked before the count is read, to give the hub its turn to deliver.
  Step();
  EXPECT_EQ(refreshes, 3);
}

// With four players the pot of 400 splits into 250 and 150, and third place gets nothing; with two
// the winner takes it all. A pot of 402 pays the same as 400, so the odd 2 goes to nobody. Three
// players have no split and get 0.
TEST_F(GameDataTest, RankingRewardDividesThePot) {
  struct Case {
    int ranking, pot, players, expected;
  };
  for (const Case& c : {Case{1, 400, 4, 250}, Case{2, 400, 4, 150}, Case{3, 400, 4, 0}, Case{1, 400, 2, 400},
                        Case{2, 400, 2, 0}, Case{1, 402, 4, 250}, Case{2, 402, 4, 150}, Case{1, 400, 3, 0}}) {
    EXPECT_EQ(Games().GetRankingReward(c.ranking, GameMode::Quick, c.pot, c.players), c.expected)
        << c.ranking << " " << c.pot << " " << c.players;
  }
}

// Without a country set, a capture pays 10, so 31 captures would give 310 and are held at 300. For
// "ID" it pays 50: five give 250, and seven would give 350 but stop at the same 300.
TEST_F(GameDataTest, CaptureRewardIsCappedPerCountry) {
  EXPECT_EQ(Games().GetKillReward(3), 30);
  EXPECT_EQ(Games().GetKillReward(31), 300);
  EXPECT_EQ(Games().GetHongBaoReward(2), 10);
  GameDataManager::ReleaseInstance();
  SetCountry("ID");
  EXPECT_EQ(Games().GetKillReward(5), 250);
  EXPECT_EQ(Games().GetKillReward(7), 300);
  EXPECT_EQ(Games().GetHongBaoReward(2), 60);
}

TEST_F(GameDataTest, BetTiersMoveOnAtExactlyTheLimit) {
  // Limits per country: Indonesia, India, USA.
  Table<QZ::Main::QZBetInfo>("\t1\t-\t1000,2000,3000\t10,20,30\t11,21,31\t12,22,32\n"
                             "\t2\t-\t5000,6000,7000\t40,50,60\t41,51,61\t42,52,62\n");
  auto& assets = QZ::Main::AssetManager::Instance();
  struct Case {
    const char* country;
    double balance;
    // One bet from each of the three lists of a row, taken at the country's position. "US" is
    // third, so row 1 gives 30, 31 and 32.
    std::array<int, 3> bets;
  };
  // A balance equal to the limit already belongs to the next row: 2999 stays in row 1 and 3000
  // moves to row 2. A balance beyond the last limit, such as 1e9, stays in the last row.
  for (const Case& c : {Case{"US", 2999, {30, 31, 32}}, Case{"US", 3000, {60, 61, 62}}, Case{"US", 1e9, {60, 61, 62}},
                        Case{"ID", 1000, {40, 41, 42}}, Case{"IN", 1999.5, {20, 21, 22}}}) {
    SetCountry(c.country);
    assets.LocalHongBaoAllNum = c.balance;
    EXPECT_EQ(Games().GetBetNum(), c.bets) << c.country << " " << c.balance;
  }
}

TEST_F(GameDataTest, BetTiersFallBackToTheDefaults) {
  EXPECT_EQ(Games().GetBetNum(), GameDataManager::kDefaultBets);  // no rows
  GameDataManager::ReleaseInstance();
  Table<QZ::Main::QZBetInfo>("\t1\t-\t0,0,0\t10,20,30\t11,21,31\t12,22,32\n");
  EXPECT_EQ(Games().GetBetNum(), GameDataManager::kDefaultBets);  // a limit of 0
}

TEST_F(GameDataTest, OpponentNamesComeOneFromEachThird) {
  Table<QZ::Main::QZNameInfo>("\t1\tA1\t1\n\t2\tA2\t1\n\t3\tB1\t1\n\t4\tB2\t1\n\t5\tC1\t1\n\t6\tC2\t1\n\t7\tC3\t1\n");
  // Seven names divide into thirds of 2, 2 and 3 rows. The pick within a third is random, so it is
  // repeated to catch a draw that crosses a border.
  for (int round = 0; round < 20; ++round) {
    Games().ResetMatchNames();
    // Stops the test here if the size is wrong, since the next lines index the three entries.
    ASSERT_EQ(Games().MatchNames.size(), 3u);
    EXPECT_EQ(Games().MatchNames[0]->Name[0], 'A');
    EXPECT_EQ(Games().MatchNames[1]->Name[0], 'B');
    EXPECT_EQ(Games().MatchNames[2]->Name[0], 'C');  // the last third takes the row left over
  }
}

TEST_F(GameDataTest, ArrivalDrawFindsARowWhenTheChancesFallJustShortOfOne) {
  // The chances add up to 0.9999 and the last row has none. A draw of 1.0 lies past the sum and
  // must land on x5, the last row that has a chance, not on x9.
  Table<QZ::Main::QZChessFinishRewardInfo>("\t1\tx2\t0.3\t0\t2\n\t2\tx3\t0.3\t0\t3\n\t3\tx5\t0.3999\t0\t5\n"
                                           "\t4\tx9\t0\t0\t9\n");
  EXPECT_EQ(Games().GetChessFinishRewardInfo()->Times, 5);  // tutorial: the third row
  // Ends the tutorial, during which the third row is given; only then do the draws decide. The
  // forced values are used in order: 1.0 falls back to x5, 0.0 lands in the first 0.3 for x2, and
  // 0.5 lies between 0.3 and 0.6 for x3.
  Games().CompleteGameGuide();
  Engine::Random::ForceNext({1.0, 0.0, 0.5});
  EXPECT_EQ(Games().GetChessFinishRewardInfo()->Times, 5);
  EXPECT_EQ(Games().GetChessFinishRewardInfo()->Times, 2);
  EXPECT_EQ(Games().GetChessFinishRewardInfo()->Times, 3);
}

}  // namespace
