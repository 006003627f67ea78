#pragma once

#include <optional>
#include <string>

#include "framework/datatable/DataTable.h"
#include "game/startup/tables/QZTableRow.h"
#include "game/startup/tables/WeightSums.h"

namespace QZ::Main {

// The piece-arrival bonus roll: weight, where the picture strip stops and
// the reward multiplier. Until the game guide is complete the third row is
// taken, so the table has at least three rows.
class QZChessFinishRewardInfo final : public QZTableRow<QZChessFinishRewardInfo> {
 public:
  float Probability = 0.0f;
  float OffsetX = 0.0f;
  int Times = 0;

  static constexpr int kMinRows = 3;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("Probability", &QZChessFinishRewardInfo::Probability),
                        Column("OffsetX", &QZChessFinishRewardInfo::OffsetX),
                        Column("Times", &QZChessFinishRewardInfo::Times));
  }

  static std::optional<std::string> CheckTable(const Framework::DataTable<QZChessFinishRewardInfo>& table) {
    const auto rows = table.GetAllDataRows();
    return WeightSums::AddUpToOne(rows, 0, rows.size(), &QZChessFinishRewardInfo::Probability, "Probability");
  }
};

}  // namespace QZ::Main
