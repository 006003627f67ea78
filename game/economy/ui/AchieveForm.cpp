#include "game/economy/ui/AchieveForm.h"

#include "framework/utility/TextFormat.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/economy/TaskManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/localization/LocalizationManager.h"

namespace QZ::Main {

namespace {

constexpr TaskListForm::Icon kAchieveIcons[] = {{1, "Common_iconAtlas/VsAll", 1.0f},
                                                {2, "Common_iconAtlas/slot", 1.3f},
                                                {3, "Common_iconAtlas/luck7", 0.6f},
                                                {4, "Common_iconAtlas/baoxiang1", 0.4f}};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

TaskManager& Tasks() { return TaskManager::Instance(); }

}  // namespace

std::string AchieveForm::Describe(const std::string& localizedFormat, int target, bool rightToLeft) {
  std::string format = localizedFormat;
  if (rightToLeft) {
    ReplaceAll(format, "{\u0660} ", "{0}");
    ReplaceAll(format, "{\u0660}", "{0}");
  }
  return Framework::TextFormat::Format(format, target);
}

void AchieveForm::SortEntries() { Tasks().SortAchieveData(); }

int AchieveForm::EntryCount() const { return static_cast<int>(Tasks().GetAchieveData().achieveModels.size()); }

bool AchieveForm::Entry(int index, TaskListEntry& entry) const {
  const auto& models = Tasks().GetAchieveData().achieveModels;
  if (index < 0 || index >= static_cast<int>(models.size())) return false;
  const AchieveModel& model = models[static_cast<size_t>(index)];
  const QZAchieveInfo* row = Tasks().GetAchieveInfoByID(model.id);
  if (row == nullptr) return false;
  SetIcon(kAchieveIcons, row->Type, entry);
  const LocalizationManager& localization = LocalizationManager::Instance();
  entry.description = Describe(localization.GetString(row->LocationKey), row->Target, localization.IsRightToLeft());
  entry.reward = row->Reward;
  entry.count = model.completeCount;
  entry.target = row->Target;
  entry.claimed = model.hasGetReward;
  return true;
}

void AchieveForm::OnItemReceiveClick(int index) {
  PlayBtnSound(ButtonSoundId);
  const auto& models = Tasks().GetAchieveData().achieveModels;
  if (index < 0 || index >= static_cast<int>(models.size())) return;
  const int id = models[static_cast<size_t>(index)].id;
  const Engine::Ref<AchieveForm> self(this);
  auto claimed = [self, id](const char* event) {
    Tasks().SetAchieveRewardStatus(id);
    if (self) self->RefreshCells();
    QZTalkingDataManager::Instance().OnEvent(event, true);
  };
  AssetSelectFormData data = AssetSelectFormData::Create(AssetFormSource::Achievement, "Achievement", "AchievementAd", 0);
  data.AdAction = [claimed] { claimed("Achievement_Double"); };
  data.NormalAction = [claimed] { claimed("Achievement_Claim"); };
  OpenRewardChoice(std::move(data), AssetReceiveType::ShowReceiveForm, QZ::Main::UIFormId::AssetSelectForm);
}

}  // namespace QZ::Main
