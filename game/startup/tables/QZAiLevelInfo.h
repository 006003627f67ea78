#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/datatable/DataTable.h"
#include "game/startup/tables/QZTableRow.h"
#include "game/startup/tables/WeightSums.h"

namespace QZ::Main {

// Computer player levels and their weights in the level draws. The last
// row's `Level` is the highest computer level.
class QZAiLevelInfo final : public QZTableRow<QZAiLevelInfo> {
 public:
  int Type = 0;  // not read by the game
  float OnlineProbability = 0.0f;  // Quick and Online matches
  float LocalProbability = 0.0f;   // four-player Local matches
  int Level = 0;

  static constexpr int kMinRows = 1;

  static constexpr auto Columns() {
    return TableColumns(Column("Type", &QZAiLevelInfo::Type), Skipped(),
                        Column("OnlineProbability", &QZAiLevelInfo::OnlineProbability),
                        Column("LocalProbability", &QZAiLevelInfo::LocalProbability),
                        Column("Level", &QZAiLevelInfo::Level));
  }

  // Both probability columns add up to 1.
  static std::optional<std::string> CheckTable(const Framework::DataTable<QZAiLevelInfo>& table) {
    const auto rows = table.GetAllDataRows();
    if (auto error = WeightSums::AddUpToOne(rows, 0, rows.size(), &QZAiLevelInfo::OnlineProbability, "OnlineProbability")) {
      return error;
    }
    return WeightSums::AddUpToOne(rows, 0, rows.size(), &QZAiLevelInfo::LocalProbability, "LocalProbability");
  }

  // The level drawn by r (TableDraw) over the rows in file order; -1 when r
  // finds no row.
  static int DrawLevel(const std::vector<const QZAiLevelInfo*>& rows, bool localMatch, float r);
};

}  // namespace QZ::Main
