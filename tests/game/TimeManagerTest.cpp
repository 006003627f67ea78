/*
 * Runs the daily rollover and the timed lobby features against a test clock. IsNewDay() marks the
 * day and resets the features that count per day, and RunFor() moves time on so that the periodic
 * checks can fire. The clock starts thirty seconds before midnight UTC+8, which makes the rollover
 * reachable within a short run. The last two tests cover the red packet offer, which is armed by
 * Init() and again after its form closes.
 */
#include <gtest/gtest.h>

#include "game/economy/AssetManager.h"
#include "game/economy/TaskManager.h"
#include "game/lobby/OnLineManager.h"
#include "game/lobby/TurntableManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/StatManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/TimeManager.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/tables/QZTaskInfo.h"
#include "ManagerTest.h"

namespace {

using namespace QZ::Main;

class TimeManagerTest : public Testing::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // A target of 3 keeps the task unfinished after the single count of PlayToday().
    Table<QZTaskInfo>("\t1\t1\tn\tt\tk\t3\tm\tma\t300\n");
    // Midnight in UTC+8 is 16:00 UTC, so a rollover computed from the UTC date would not happen in
    // these tests.
    clock->SetUtcNow(Utc(2026, 3, 10, 15, 59, 30));  // 23:59:30 UTC+8
  }

  // Today's state of every feature the day rollover resets.
  void PlayToday() {
    // One step in each feature, so a value of 1 means kept and 0 means reset.
    TaskManager::Instance().AddTaskCount(TaskType::Computer);
    TurntableManager::Instance().AddTurnTime();
    StatManager::Instance().AddGameBeingCount();
  }
  static int TaskCount() { return TaskManager::Instance().GetTaskData().TaskModels.at(0).missionCount; }
  static int GameDay() { return PlayerManager::Instance().UserData().GameDay(); }
  static int Spins() { return TurntableManager::Instance().turnTableData.DialPlayNums(); }
  static int GamesBegun() { return StatManager::Instance().UserData.GameBeingCount; }
};

TEST_F(TimeManagerTest, SameDayCheckRunsTheHooksWithoutResetting) {
  EXPECT_TRUE(TimeManager::Instance().IsNewDay());  // first run: no day mark yet
  EXPECT_EQ(GameDay(), 1);
  PlayToday();

  EXPECT_FALSE(TimeManager::Instance().IsNewDay());  // the lobby entered again, same day

  EXPECT_EQ(GameDay(), 1);
  EXPECT_EQ(TaskCount(), 1);
  EXPECT_EQ(Spins(), 1);
  EXPECT_EQ(GamesBegun(), 1);
}

TEST_F(TimeManagerTest, MidnightUtcPlus8ResetsTheDayWithinTenSeconds) {
  TimeManager::Instance().IsNewDay();
  PlayToday();
  // Taken before the rollover, so the later check can tell a renewed refresh time from the old
  // one.
  const int64_t dayStartSpinTick = TurntableManager::Instance().turnTableData.LastRefreshTimeTick();

  RunFor(29.0, 0.25);  // 23:59:59.5
  EXPECT_EQ(GameDay(), 1);
  EXPECT_EQ(TaskCount(), 1);

  // The day change is noticed by a repeated check and not at the exact moment, so the run is long
  // enough for one check to fall after midnight.
  RunFor(10.0, 0.25);  // past 00:00 UTC+8 (still 16:00 UTC on the same UTC day)

  EXPECT_EQ(GameDay(), 2);
  EXPECT_EQ(TaskCount(), 0);
  EXPECT_EQ(Spins(), 0);
  EXPECT_EQ(TurntableManager::Instance().turnTableData.FreeTime(), 1);
  EXPECT_GT(TurntableManager::Instance().turnTableData.LastRefreshTimeTick(), dayStartSpinTick);
  EXPECT_EQ(GamesBegun(), 0);
  // A tick is 100 nanoseconds, so 10,000,000 make a second. The bound of 11 seconds would also
  // fail if the time before midnight had been carried over.
  EXPECT_LT(OnLineManager::Instance().onLineData.TotalTimeTick(), 11 * 10'000'000LL);  // counted from midnight
  // Reads the stored record, which shows that the new day was saved and not just held in memory.
  EXPECT_EQ(PlayerManager::GetCustomData<GMUserData>("UserData")->GameDay(), 2);

  RunFor(20.0, 0.25);  // later checks of the same new day reset nothing
  EXPECT_EQ(GameDay(), 2);
}

TEST_F(TimeManagerTest, OnlineTimeCountsUpToFiveMinutes) {
  TimeManager::Instance().IsNewDay();
  RunFor(2.0, 0.25);
  // The bound of one second after a run of two leaves room for the interval at which time is
  // added.
  EXPECT_GE(OnLineManager::Instance().onLineData.TotalTimeTick(), 10'000'000);
  // About 402 seconds have now passed, well over the limit of 300. The total may overshoot by less
  // than two seconds, as time is added in portions.
  RunFor(400.0, 0.25);
  const int64_t total = OnLineManager::Instance().onLineData.TotalTimeTick();
  EXPECT_GE(total, 300 * 10'000'000LL);
  EXPECT_LT(total, 302 * 10'000'000LL);  // counting stopped at five minutes
}

TEST_F(TimeManagerTest, FlyingRedPacketIsOfferedOnceAtATime) {
  std::vector<UIFormId> opened;
  // Replaces the function that opens forms with one that records the ids, so no real form is
  // needed.
  GameForms::Instance().opener = [&](UIFormId id, std::any, UiFormOpenType) { opened.push_back(id); };
  auto& global = GlobalLogicManager::Instance();
  // Other timers may already be running, so the test compares with this count instead of expecting
  // an absolute number.
  const int timersBefore = Engine::Timer::ActiveCount();
  // Repeated lobby openings must share one timer. A timer per call would offer several red packets
  // at once.
  for (int lobbyOpening = 0; lobbyOpening < 3; ++lobbyOpening) global.Init();
  EXPECT_TRUE(global.IsFlyRdpArmed());
  EXPECT_EQ(Engine::Timer::ActiveCount(), timersBefore + 1);

  // Within this minute the timer fires: the offer is no longer armed and exactly one form was
  // requested.
  RunFor(61.0, 0.25);
  EXPECT_FALSE(global.IsFlyRdpArmed());
  EXPECT_EQ(opened, std::vector<UIFormId>{UIFormId::FlyRdpForm});
  global.Init();  // the lobby opens again while the red packet flies
  EXPECT_FALSE(global.IsFlyRdpArmed());
  // Closing the form is what arms the next offer; Init() alone did not while the form was out.
  global.OnFlyRdpClose();  // the form closed: the next offer
  EXPECT_TRUE(global.IsFlyRdpArmed());
}

TEST_F(TimeManagerTest, FlyingRedPacketWaitsWhileTodaysClaimsAreUsedUp) {
  QZNormalMissionsProgressData progress;
  // The mission list is optional and has to be created before an entry can be added.
  progress.getMissionList.emplace().push_back(QZMissionProgressData{"FlyRdp", "", 3, 1, 3, 0});
  AssetManager::Instance().LocalNormalMissionsProgressData = progress;
  // The progress has to be in place before this call, since Init() decides from it whether to arm
  // the timer.
  GlobalLogicManager::Instance().Init();
  EXPECT_FALSE(GlobalLogicManager::Instance().IsFlyRdpArmed());
}

}  // namespace
