#pragma once

#include <vector>

#include "game/startup/RunScopedInstance.h"
#include "game/startup/tables/QZAchieveInfo.h"
#include "game/startup/tables/QZTaskInfo.h"
#include "runtime/core/Record.h"

namespace QZ::Main {

enum class TaskType : int { Computer = 1, OnLine = 2, Stage = 3, LuckyWheel = 4, Guess = 5, OpenBox = 6 };
enum class AchieveType : int { GameWin = 1, LuckyWheel = 2, Guess = 3, OpenBox = 4 };

struct TaskModel {
  int id = 0;
  int missionCount = 0;
  bool hasGetReward = false;
  QZ_RECORD(TaskModel, QZ_FIELD(id), QZ_FIELD(missionCount), QZ_FIELD(hasGetReward))
};

// Saved under "DailyMissionData".
struct TaskData {
  std::vector<TaskModel> TaskModels;
  QZ_RECORD(TaskData, QZ_FIELD(TaskModels))
};

struct AchieveModel {
  int id = 0;
  int completeCount = 0;
  bool hasGetReward = false;
  QZ_RECORD(AchieveModel, QZ_FIELD(id), QZ_FIELD(completeCount), QZ_FIELD(hasGetReward))
};

// Saved under "AchieveData".
struct AchieveData {
  std::vector<AchieveModel> achieveModels;
  QZ_RECORD(AchieveData, QZ_FIELD(achieveModels))
};

// Daily tasks (reset every UTC+8 day) and achievements, one entry per row
// of TaskInfo and AchieveInfo, counted by type.
class TaskManager : public RunScopedInstance<TaskManager> {
 public:
  static constexpr const char* TaskKey = "DailyMissionData";
  static constexpr const char* AchieveKey = "AchieveData";

  std::vector<const QZAchieveInfo*> AllAchieveInfos;
  std::vector<const QZTaskInfo*> TaskInfos;

  TaskData& GetTaskData() { return mTaskData; }
  AchieveData& GetAchieveData() { return mAchieveData; }

  // Counts one event on every entry of that type (claimed ones too).
  void AddTaskCount(TaskType type);
  void AddAchieveCount(AchieveType type);
  // Marks the first unclaimed task entry of that id claimed.
  void SetTaskRewardStatus(int id);
  // Marks the first achievement entry of that id claimed, whatever its state.
  void SetAchieveRewardStatus(int id);
  // Entries that have reached their target and are not claimed.
  int GetTaskRedPointCount() const;
  int GetAchieveRedPointCount() const;
  void InitTask();
  void NewDayInit(bool isNewDay) {
    if (isNewDay) InitTask();
  }
  void SortTaskData();
  void SortAchieveData();
  void SaveTaskData();
  void SaveAchieveData();
  const QZTaskInfo* GetTaskInfoByID(int id) const;
  const QZAchieveInfo* GetAchieveInfoByID(int id) const;
  // The entry of that id; a fresh one is appended and saved when missing.
  TaskModel& GetTaskByID(int id);
  AchieveModel& GetAchieveByID(int id);

 protected:
  TaskManager() = default;
  void InitData() override;

 private:
  TaskData mTaskData;
  AchieveData mAchieveData;
};

}  // namespace QZ::Main
