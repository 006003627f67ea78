#pragma once

#include <vector>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// The weighted dice: one row per face.
class QZRollNumInfo final : public QZTableRow<QZRollNumInfo> {
 public:
  int Num = 0;  // a dice face, 1 to 6
  float Probability = 0.0f;

  static constexpr auto Columns() {
    return TableColumns(Column("Num", &QZRollNumInfo::Num), Column("Probability", &QZRollNumInfo::Probability));
  }

  void Validate() const {
    if (Num < 1 || Num > 6) throw TableFormatError("Num " + std::to_string(Num) + " is not a dice face");
  }

  // The face drawn by r (TableDraw) over the rows in file order; 1 when r
  // finds no row.
  static int DrawFace(const std::vector<const QZRollNumInfo*>& rows, float r);
};

}  // namespace QZ::Main
