#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/startup/tables/QZTableRow.h"

namespace Framework {
class DataTableComponent;
}

namespace QZ::Main {

// A mission of the local reward platform; the lists hold one value per
// strategy (position: LocalStrategyInfo `Index`).
class QZLocalMissionInfo final : public QZTableRow<QZLocalMissionInfo> {
 public:
  std::string MissionId;
  std::string MissionName;
  std::string AssetName;  // the asset the mission pays
  std::vector<int> Frequency;
  std::vector<int> FrequencyType;  // 1 per day, 2 per week, 3 in total, 4 unlimited
  std::vector<float> PrizeAmount;
  std::vector<int> PrizeType;  // 1 fixed, 2 the amount claimed, 3 random scaled from PrizeAmount
  std::vector<int> RewardType;

  static constexpr auto Columns() {
    using R = QZLocalMissionInfo;
    return TableColumns(Column("MissionId", &R::MissionId), Column("MissionName", &R::MissionName),
                        Column("AssetName", &R::AssetName), Column("Frequency", &R::Frequency),
                        Column("FrequencyType", &R::FrequencyType), Column("PrizeAmount", &R::PrizeAmount),
                        Column("PrizeType", &R::PrizeType), Column("RewardType", &R::RewardType));
  }

  // Per-strategy lists against the positions (StrategyLists::Check).
  static std::optional<std::string> CheckTable(const Framework::DataTableComponent& tables);
};

}  // namespace QZ::Main
