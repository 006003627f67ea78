#pragma once

#include <array>
#include <string>
#include <utility>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// Player names for simulated opponents and new profiles. The three
// opponents of a match take one name from each third of the table, so it
// has at least three rows.
class QZNameInfo final : public QZTableRow<QZNameInfo> {
 public:
  std::string Name;
  int Type = 0;  // not read by the game

  static constexpr int kMinRows = 3;

  static constexpr auto Columns() {
    return TableColumns(Column("Name", &QZNameInfo::Name), Column("Type", &QZNameInfo::Type));
  }

  // The row ranges [first, end) of the thirds of a table of `count` rows in
  // file order: count / 3 rows each, the last third taking what is left over.
  static std::array<std::pair<size_t, size_t>, 3> Thirds(size_t count) {
    const size_t third = count / 3;
    return {{{0, third}, {third, 2 * third}, {2 * third, count}}};
  }
};

}  // namespace QZ::Main
