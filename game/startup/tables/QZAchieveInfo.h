#pragma once

#include <string>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// Achievements: what they count (an AchieveType), the target and the reward shown.
class QZAchieveInfo final : public QZTableRow<QZAchieveInfo> {
 public:
  int Type = 0;
  std::string AchieveName;  // not read by the game
  std::string LocationKey;  // localization key of a format whose {0} is Target
  int Target = 0;
  int Unlock = 0;  // not read by the game
  float Reward = 0.0f;

  static constexpr auto Columns() {
    return TableColumns(Column("Type", &QZAchieveInfo::Type), Skipped(),
                        Column("AchieveName", &QZAchieveInfo::AchieveName),
                        Column("LocationKey", &QZAchieveInfo::LocationKey), Column("Target", &QZAchieveInfo::Target),
                        Column("Unlock", &QZAchieveInfo::Unlock), Column("Reward", &QZAchieveInfo::Reward));
  }
};

}  // namespace QZ::Main
