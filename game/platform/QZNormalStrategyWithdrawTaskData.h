#pragma once

#include <string>

#include "runtime/core/Record.h"

namespace QZ::Main {

// One withdraw task of a reward-platform strategy.
struct QZNormalStrategyWithdrawTaskData {
  std::string getId;
  std::string getName;
  double getRewardAmount = 0.0;  // cash paid out
  double getCostAssets = 0.0;    // red packets the withdrawal costs
  int getFrequency = 0;
  std::string getAssetName;
  int getFrequencyType = 0;
  bool isExtreme = false;
  int getRewardType = 0;
  std::string getCountryCode;
  std::string getCurrency;

  QZ_RECORD(QZNormalStrategyWithdrawTaskData, QZ_FIELD(getId), QZ_FIELD(getName), QZ_FIELD(getRewardAmount),
            QZ_FIELD(getCostAssets), QZ_FIELD(getFrequency), QZ_FIELD(getAssetName), QZ_FIELD(getFrequencyType),
            QZ_FIELD(isExtreme), QZ_FIELD(getRewardType), QZ_FIELD(getCountryCode), QZ_FIELD(getCurrency))
};

// An asset of a strategy with its exchange rate.
struct QZStrategyAssetData {
  std::string getAssetName;
  double getExchangeRate = 0.0;

  QZ_RECORD(QZStrategyAssetData, QZ_FIELD(getAssetName), QZ_FIELD(getExchangeRate))
};

}  // namespace QZ::Main
