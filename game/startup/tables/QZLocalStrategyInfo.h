#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/startup/tables/QZTableRow.h"

namespace Framework {
class DataTableComponent;
}

namespace QZ::Main {

// Maps a reward-platform strategy id to its position in the per-strategy
// lists of the local platform tables.
class QZLocalStrategyInfo final : public QZTableRow<QZLocalStrategyInfo> {
 public:
  int StrategyId = 0;
  int Index = 0;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("StrategyId", &QZLocalStrategyInfo::StrategyId),
                        Column("Index", &QZLocalStrategyInfo::Index));
  }

  void Validate() const {
    if (Index < 0) throw TableFormatError("Index " + std::to_string(Index) + " is negative");
  }

  // The position of a strategy: the `Index` of the first row in file order
  // with that strategy id; 0 when no row has it.
  static int IndexOf(const std::vector<const QZLocalStrategyInfo*>& rows, int strategyId) {
    for (const auto* row : rows) {
      if (row->StrategyId == strategyId) return row->Index;
    }
    return 0;
  }

  // Per-strategy lists against the positions (StrategyLists::Check).
  static std::optional<std::string> CheckTable(const Framework::DataTableComponent& tables);
};

}  // namespace QZ::Main
