#pragma once

#include <string>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// Daily tasks: what they count (a TaskType), the target, the reward-platform
// missions of the plain and the advert claim, and the reward shown.
class QZTaskInfo final : public QZTableRow<QZTaskInfo> {
 public:
  int Type = 0;
  std::string TaskName;  // not read by the game
  std::string LocationKey;
  int TaskTarget = 0;
  std::string NormalMissionId;
  std::string AdMissionId;
  float Reward = 0.0f;

  static constexpr auto Columns() {
    return TableColumns(Column("Type", &QZTaskInfo::Type), Skipped(), Column("TaskName", &QZTaskInfo::TaskName),
                        Column("LocationKey", &QZTaskInfo::LocationKey), Column("TaskTarget", &QZTaskInfo::TaskTarget),
                        Column("NormalMissionId", &QZTaskInfo::NormalMissionId),
                        Column("AdMissionId", &QZTaskInfo::AdMissionId), Column("Reward", &QZTaskInfo::Reward));
  }
};

}  // namespace QZ::Main
