/*
 * Drives the task and achievement manager through counting, sorting, claiming and the daily reset,
 * and watches two outputs: the saved records and the red-point refresh events. The fixture loads
 * the tables first, because the manager builds its entries from them when Instance() is first
 * called. Events are queued until a step runs, so tests call Deliver() to clear old ones before an
 * action and to count new ones after it. Dropping the instance and asking for it again shows what
 * was really saved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/base/FrameworkEntry.h"
#include "framework/event/EventComponent.h"
#include "framework/event/EventHandler.h"
#include "game/economy/TaskManager.h"
#include "game/match/PlayerManager.h"
#include "game/startup/tables/QZAchieveInfo.h"
#include "game/startup/tables/QZTaskInfo.h"
#include "game/startup/ui/UIChangeEventArgs.h"
#include "ManagerTest.h"

namespace {

using namespace QZ::Main;

// Three tasks (two that count computer wins, targets 3 and 1, one online)
// and two achievements over the real settings store and event hub.
class TaskManagerTest : public Testing::ManagerTest {
 protected:
  // The event hub has to exist and be registered before a manager raises events, and the
  // subscription must be in place before the first step delivers them.
  void SetUp() override {
    ManagerTest::SetUp();
    hub = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    QZ::GameEntryBase::SetEvent(hub);
    hub->Subscribe(UIChangeEventArgs::EventId(), Framework::EventHandler(this, &TaskManagerTest::OnUIChange));
    // The cell after the id is the task type and the sixth is the target: tasks 1 and 3 share type
    // 1 with targets 3 and 1, task 2 has type 2 and target 1.
    Table<QZTaskInfo>("\t1\t1\tn\tt\tk\t3\tm\tma\t300\n\t2\t2\tn\tt\tk\t1\tm\tma\t300\n"
                      "\t3\t1\tn\tt\tk\t1\tm\tma\t300\n");
    // Achievement 1 needs two counts of type 1; achievement 2 has type 4 and stays untouched by
    // the wins counted below.
    Table<QZAchieveInfo>("\t1\t1\t\tn\tk\t2\t0\t300\n\t2\t4\t\tn\tk\t1\t0\t300\n");
  }
  void OnUIChange(const void*, const Framework::GameEventArgs& e) {
    // The cast relies on the subscription, which is for this event id alone. Other kinds of UI
    // change arrive here too and add nothing.
    redPoints += static_cast<const UIChangeEventArgs&>(e).EventType == UIChangeEventType::RefreshRedPoint ? 1 : 0;
  }
  // Delivers the queued events and returns how many red-point refreshes came.
  int Deliver() {
    // Cleared before the step, so the result covers what this step delivers and not earlier
    // deliveries.
    redPoints = 0;
    Step();
    return redPoints;
  }
  // The first call in a test creates the manager, so it has to come after SetUp has loaded the
  // tables.
  static TaskManager& Tasks() { return TaskManager::Instance(); }
  static std::vector<int> TaskOrder() {
    std::vector<int> ids;
    for (const TaskModel& m : Tasks().GetTaskData().TaskModels) ids.push_back(m.id);
    return ids;
  }
  static std::vector<int> AchieveOrder() {
    std::vector<int> ids;
    for (const AchieveModel& m : Tasks().GetAchieveData().achieveModels) ids.push_back(m.id);
    return ids;
  }
  Framework::EventComponent* hub = nullptr;
  int redPoints = 0;
};

TEST_F(TaskManagerTest, AFirstStartMakesOneFreshEntryPerRowInTableOrder) {
  EXPECT_EQ(TaskOrder(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(AchieveOrder(), (std::vector<int>{1, 2}));
  EXPECT_EQ(Tasks().GetTaskRedPointCount(), 0);
  EXPECT_EQ(Tasks().GetAchieveRedPointCount(), 0);
  // Reads the stored record itself, not the manager's copy, to show that the fresh entries are
  // saved without any further action.
  const auto stored = PlayerManager::GetCustomData<TaskData>(TaskManager::TaskKey);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->TaskModels.size(), 3u);
  EXPECT_TRUE(PlayerManager::GetCustomData<AchieveData>(TaskManager::AchieveKey).has_value());
}

// Counting, claiming and the badge count, then the new day: tasks start
// again, achievements keep their counts and claims.
TEST_F(TaskManagerTest, ClaimsMoveEntriesBackDropTheBadgeAndTheNewDayResetsOnlyTasks) {
  Tasks();
  // Discards whatever creation queued, so that the 3 expected below comes from the three count
  // calls.
  Deliver();
  // One call counts both tasks of this type, 1 and 3, yet raises a single refresh.
  Tasks().AddTaskCount(TaskType::Computer);
  Tasks().AddAchieveCount(AchieveType::GameWin);
  Tasks().AddAchieveCount(AchieveType::GameWin);
  EXPECT_EQ(Deliver(), 3) << "every count refreshes the badges";
  EXPECT_EQ(Tasks().GetTaskRedPointCount(), 1) << "task 3 (target 1) is claimable, task 1 (target 3) not yet";
  EXPECT_EQ(Tasks().GetAchieveRedPointCount(), 1);
  EXPECT_EQ(TaskOrder(), (std::vector<int>{1, 2, 3})) << "counting does not sort";

  // Task 2 reaches its target of 1. Sorting then puts 2 and 3 ahead of task 1, which stands at 1
  // of 3.
  Tasks().AddTaskCount(TaskType::OnLine);
  Tasks().SortTaskData();
  EXPECT_EQ(TaskOrder(), (std::vector<int>{2, 3, 1})) << "claimable first, each group in its previous order";
  EXPECT_EQ(Tasks().GetTaskRedPointCount(), 2);

  Deliver();
  // Claiming sorts by itself: from 2, 3, 1 the still claimable task 3 moves to the front, and 2
  // and 1 follow in their old order.
  Tasks().SetTaskRewardStatus(2);
  EXPECT_EQ(Deliver(), 1);
  EXPECT_EQ(Tasks().GetTaskRedPointCount(), 1);
  EXPECT_EQ(TaskOrder(), (std::vector<int>{3, 2, 1})) << "the claimed entry keeps its place among the others";
  Tasks().SetTaskRewardStatus(2);
  EXPECT_EQ(Deliver(), 0) << "a second claim of a claimed task does nothing";
  // An id without an entry is ignored here and raises no refresh.
  Tasks().SetTaskRewardStatus(99);
  EXPECT_EQ(Deliver(), 0);

  Tasks().SetAchieveRewardStatus(1);
  EXPECT_EQ(Deliver(), 1);
  EXPECT_EQ(Tasks().GetAchieveRedPointCount(), 0);
  // The count goes to 3, past the target of 2, and the badge must not come back.
  Tasks().AddAchieveCount(AchieveType::GameWin);
  EXPECT_EQ(Tasks().GetAchieveRedPointCount(), 0) << "a claimed achievement counts on but stays claimed";
  EXPECT_EQ(Tasks().GetAchieveByID(1).completeCount, 3);

  // With false the day has not changed, so task 3 is still claimable. With true its count returns
  // to 0 and the badge goes.
  Tasks().NewDayInit(false);
  EXPECT_EQ(Tasks().GetTaskRedPointCount(), 1);
  Tasks().NewDayInit(true);
  EXPECT_EQ(Tasks().GetTaskRedPointCount(), 0);
  for (const TaskModel& m : Tasks().GetTaskData().TaskModels) {
    EXPECT_EQ(m.missionCount, 0) << m.id;
    EXPECT_FALSE(m.hasGetReward) << m.id;
  }
  EXPECT_EQ(TaskOrder(), (std::vector<int>{3, 2, 1})) << "the reset keeps the order";
  EXPECT_TRUE(Tasks().GetAchieveByID(1).hasGetReward);
  EXPECT_EQ(Tasks().GetAchieveByID(1).completeCount, 3);

  // The saved records are what a new run reads.
  TaskManager::ReleaseInstance();
  // The instance was dropped, so this call builds a new one from the saved records.
  EXPECT_EQ(Tasks().GetTaskByID(1).missionCount, 0);
  EXPECT_TRUE(Tasks().GetAchieveByID(1).hasGetReward);
  EXPECT_EQ(Tasks().GetAchieveByID(1).completeCount, 3);
}

TEST_F(TaskManagerTest, AnUnknownIdGetsAFreshSavedEntryAndEntriesWithoutRowsNeverCount) {
  // No table row has id 7, so the lookup itself adds the entry.
  TaskModel& added = Tasks().GetTaskByID(7);
  EXPECT_EQ(added.missionCount, 0);
  Tasks().AddTaskCount(TaskType::Computer);
  EXPECT_EQ(Tasks().GetTaskByID(7).missionCount, 0) << "an entry without its row is never counted";
  // The one claimable entry is task 3; the added entry has no target to reach.
  EXPECT_EQ(Tasks().GetTaskRedPointCount(), 1);
  const auto stored = PlayerManager::GetCustomData<TaskData>(TaskManager::TaskKey);
  ASSERT_TRUE(stored.has_value());
  // Three entries from the table plus the added one, so the lookup saved its change.
  EXPECT_EQ(stored->TaskModels.size(), 4u);
}

}  // namespace
