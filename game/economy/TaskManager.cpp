#include "game/economy/TaskManager.h"

#include <algorithm>

#include "game/match/PlayerManager.h"
#include "game/startup/GameTables.h"
#include "game/startup/UIChange.h"

namespace QZ::Main {

namespace {

template <class Row>
const Row* FindRow(const std::vector<const Row*>& rows, int id) {
  const auto it = std::find_if(rows.begin(), rows.end(), [id](const Row* row) { return row->Id() == id; });
  return it == rows.end() ? nullptr : *it;
}

}  // namespace

void TaskManager::InitData() {
  AllAchieveInfos = GameTables::All<QZAchieveInfo>();
  TaskInfos = GameTables::All<QZTaskInfo>();
  if (auto stored = PlayerManager::GetCustomData<TaskData>(TaskKey)) {
    mTaskData = std::move(*stored);
  } else {
    for (const QZTaskInfo* row : TaskInfos) mTaskData.TaskModels.push_back(TaskModel{row->Id(), 0, false});
    SaveTaskData();
  }
  if (auto stored = PlayerManager::GetCustomData<AchieveData>(AchieveKey)) {
    mAchieveData = std::move(*stored);
  } else {
    for (const QZAchieveInfo* row : AllAchieveInfos) mAchieveData.achieveModels.push_back(AchieveModel{row->Id(), 0, false});
    SaveAchieveData();
  }
  SortTaskData();
  SortAchieveData();
}

const QZTaskInfo* TaskManager::GetTaskInfoByID(int id) const { return FindRow(TaskInfos, id); }
const QZAchieveInfo* TaskManager::GetAchieveInfoByID(int id) const { return FindRow(AllAchieveInfos, id); }

void TaskManager::SortTaskData() {
  std::stable_partition(mTaskData.TaskModels.begin(), mTaskData.TaskModels.end(), [&](const TaskModel& m) {
    const QZTaskInfo* row = GetTaskInfoByID(m.id);
    return row != nullptr && m.missionCount != 0 && !m.hasGetReward && m.missionCount >= row->TaskTarget;
  });
  SaveTaskData();
}

void TaskManager::SortAchieveData() {
  std::stable_partition(mAchieveData.achieveModels.begin(), mAchieveData.achieveModels.end(), [&](const AchieveModel& m) {
    const QZAchieveInfo* row = GetAchieveInfoByID(m.id);
    return row != nullptr && m.completeCount != 0 && !m.hasGetReward && m.completeCount >= row->Target;
  });
  SaveAchieveData();
}

void TaskManager::SaveTaskData() { PlayerManager::SaveCustomData(TaskKey, mTaskData); }
void TaskManager::SaveAchieveData() { PlayerManager::SaveCustomData(AchieveKey, mAchieveData); }

void TaskManager::AddTaskCount(TaskType type) {
  for (TaskModel& model : mTaskData.TaskModels) {
    const QZTaskInfo* row = GetTaskInfoByID(model.id);
    if (row != nullptr && row->Type == static_cast<int>(type)) ++model.missionCount;
  }
  UIChange::Fire(this, UIChangeEventType::RefreshRedPoint);
  SaveTaskData();
}

void TaskManager::AddAchieveCount(AchieveType type) {
  for (AchieveModel& model : mAchieveData.achieveModels) {
    const QZAchieveInfo* row = GetAchieveInfoByID(model.id);
    if (row != nullptr && row->Type == static_cast<int>(type)) ++model.completeCount;
  }
  UIChange::Fire(this, UIChangeEventType::RefreshRedPoint);
  SaveAchieveData();
}

void TaskManager::SetTaskRewardStatus(int id) {
  auto& models = mTaskData.TaskModels;
  const auto it = std::find_if(models.begin(), models.end(),
                               [id](const TaskModel& m) { return m.id == id && !m.hasGetReward; });
  if (it == models.end()) return;
  it->hasGetReward = true;
  SortTaskData();
  SaveTaskData();
  UIChange::Fire(this, UIChangeEventType::RefreshRedPoint);
}

void TaskManager::SetAchieveRewardStatus(int id) {
  auto& models = mAchieveData.achieveModels;
  const auto it = std::find_if(models.begin(), models.end(), [id](const AchieveModel& m) { return m.id == id; });
  if (it == models.end()) return;
  it->hasGetReward = true;
  SortAchieveData();
  SaveAchieveData();
  UIChange::Fire(this, UIChangeEventType::RefreshRedPoint);
}

int TaskManager::GetTaskRedPointCount() const {
  return static_cast<int>(std::count_if(mTaskData.TaskModels.begin(), mTaskData.TaskModels.end(), [&](const TaskModel& m) {
    const QZTaskInfo* row = GetTaskInfoByID(m.id);
    return row != nullptr && m.missionCount >= row->TaskTarget && !m.hasGetReward;
  }));
}

int TaskManager::GetAchieveRedPointCount() const {
  const auto& models = mAchieveData.achieveModels;
  return static_cast<int>(std::count_if(models.begin(), models.end(), [&](const AchieveModel& m) {
    const QZAchieveInfo* row = GetAchieveInfoByID(m.id);
    return row != nullptr && m.completeCount >= row->Target && !m.hasGetReward;
  }));
}

TaskModel& TaskManager::GetTaskByID(int id) {
  auto& models = mTaskData.TaskModels;
  const auto it = std::find_if(models.begin(), models.end(), [id](const TaskModel& m) { return m.id == id; });
  if (it != models.end()) return *it;
  models.push_back(TaskModel{id, 0, false});
  SaveTaskData();
  return models.back();
}

AchieveModel& TaskManager::GetAchieveByID(int id) {
  auto& models = mAchieveData.achieveModels;
  const auto it = std::find_if(models.begin(), models.end(), [id](const AchieveModel& m) { return m.id == id; });
  if (it != models.end()) return *it;
  models.push_back(AchieveModel{id, 0, false});
  SaveAchieveData();
  return models.back();
}

void TaskManager::InitTask() {
  for (TaskModel& model : mTaskData.TaskModels) {
    model.missionCount = 0;
    model.hasGetReward = false;
  }
  SaveTaskData();
}

}  // namespace QZ::Main
