#pragma once

#include <string>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// Cash-out tiers: the reward platform's withdrawal tasks the cash-out list shows.
class QZGetCashInfo final : public QZTableRow<QZGetCashInfo> {
 public:
  std::string WithdrawID;
  int LevelCondition = 0;  // not read by the game

  static constexpr auto Columns() {
    return TableColumns(Column("WithdrawID", &QZGetCashInfo::WithdrawID),
                        Column("LevelCondition", &QZGetCashInfo::LevelCondition));
  }
};

}  // namespace QZ::Main
