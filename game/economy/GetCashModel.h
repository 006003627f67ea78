#pragma once

#include "game/platform/QZNormalStrategyWithdrawTaskData.h"
#include "game/platform/QZStrategyMissionTaskData.h"
#include "game/startup/tables/QZGetCashInfo.h"

namespace QZ::Main {

enum class GetCashType : int { Normal = 0, NewPlayer = 1, TimelimitGetCash = 2 };
enum class GetCashStatus : int { NoGetCash = 0, HaveGetCash = 1 };

// One cash-out tier of a country.
struct GetCashModel {
  int Index = 0;      // position in its tier list
  double Money = 0.0;  // the money paid out
  GetCashType CashType = GetCashType::Normal;
  GetCashStatus CashStatus = GetCashStatus::NoGetCash;
  const QZGetCashInfo* CashInfo = nullptr;
  QZStrategyMissionTaskData AnswerTaskData;  // always empty
  QZNormalStrategyWithdrawTaskData WithdrawData;
};

}  // namespace QZ::Main
