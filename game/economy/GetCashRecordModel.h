#pragma once

#include <cstddef>
#include <string>

#include "game/platform/QZNormalAssetsInfoData.h"

namespace QZ::Main {

// One line of the withdraw record list, keyed by its record id.
struct GetCashRecordModel {
  std::string OrderID;
  int Index = 0;  // position in its account's record list when first seen
  size_t Arrival = 0;  // how many lines the manager held before this one
  std::string StatusMsg;
  double Amount = 0.0;
  std::string Date;  // request day as the platform sent it
  QZStrategyWithdrawRecordData Data;
};

}  // namespace QZ::Main
