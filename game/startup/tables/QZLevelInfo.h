#pragma once

#include <vector>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// Player levels: row n in file order (from 1) is level n; the row count is
// the highest level.
class QZLevelInfo final : public QZTableRow<QZLevelInfo> {
 public:
  int Level = 0;  // not read by the game: the level is the row's position
  int Exp = 0;

  static constexpr int kMinRows = 1;

  static constexpr auto Columns() {
    return TableColumns(Column("Level", &QZLevelInfo::Level), Column("Exp", &QZLevelInfo::Exp));
  }

  // The row of a level: the last row for levels beyond the table, the first
  // for levels below 1; none for an empty table.
  static const QZLevelInfo* RowOfLevel(const std::vector<const QZLevelInfo*>& rows, int level) {
    if (rows.empty()) return nullptr;
    const size_t position = level < 1 ? 0 : static_cast<size_t>(level) - 1;
    return position < rows.size() ? rows[position] : rows.back();
  }
};

}  // namespace QZ::Main
