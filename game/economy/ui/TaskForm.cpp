#include "game/economy/ui/TaskForm.h"

#include "game/economy/AssetSelectFormData.h"
#include "game/economy/TaskManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/QZTalkingDataManager.h"

namespace QZ::Main {

namespace {

constexpr TaskListForm::Icon kTaskIcons[] = {
    {1, "Common_iconAtlas/ksVS", 0.6f}, {2, "Common_iconAtlas/online", 0.6f}, {3, "Common_iconAtlas/stage", 0.6f},
    {4, "Common_iconAtlas/slot", 1.3f}, {5, "Common_iconAtlas/luck7", 0.6f},  {6, "Common_iconAtlas/baoxiang1", 0.4f}};

TaskManager& Tasks() { return TaskManager::Instance(); }

}  // namespace

void TaskForm::SortEntries() { Tasks().SortTaskData(); }

int TaskForm::EntryCount() const { return static_cast<int>(Tasks().GetTaskData().TaskModels.size()); }

bool TaskForm::Entry(int index, TaskListEntry& entry) const {
  const auto& models = Tasks().GetTaskData().TaskModels;
  if (index < 0 || index >= static_cast<int>(models.size())) return false;
  const TaskModel& model = models[static_cast<size_t>(index)];
  const QZTaskInfo* row = Tasks().GetTaskInfoByID(model.id);
  if (row == nullptr) return false;
  SetIcon(kTaskIcons, row->Type, entry);
  entry.description = FormFind::GetString(row->LocationKey);
  entry.reward = row->Reward;
  entry.count = model.missionCount;
  entry.target = row->TaskTarget;
  entry.claimed = model.hasGetReward;
  return true;
}

void TaskForm::OnItemReceiveClick(int index) {
  PlayBtnSound(ButtonSoundId);
  const auto& models = Tasks().GetTaskData().TaskModels;
  if (index < 0 || index >= static_cast<int>(models.size())) return;
  const QZTaskInfo* row = Tasks().GetTaskInfoByID(models[static_cast<size_t>(index)].id);
  if (row == nullptr) return;
  const int id = row->Id();
  const Engine::Ref<TaskForm> self(this);
  auto claimed = [self, id](const char* event) {
    Tasks().SetTaskRewardStatus(id);
    if (self) self->RefreshCells();
    QZTalkingDataManager::Instance().OnEvent(event, true);
  };
  AssetSelectFormData data = AssetSelectFormData::Create(AssetFormSource::Task, row->NormalMissionId, row->AdMissionId, 0);
  data.AdAction = [claimed] { claimed("Task_Double"); };
  data.NormalAction = [claimed] { claimed("Task_Claim"); };
  OpenRewardChoice(std::move(data), AssetReceiveType::RefreshUI, QZ::Main::UIFormId::AssetReceiveForm);
}

}  // namespace QZ::Main
