#pragma once

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// One withdraw task of a reward-platform strategy.
struct QZNormalStrategyWithdrawTaskData {
  QZText getId;
  QZText getName;
  double getRewardAmount = 0.0;  // cash paid out
  double getCostAssets = 0.0;    // amount of the asset the withdrawal costs
  int getFrequency = 0;
  QZText getAssetName;
  int getFrequencyType = 0;
  bool isExtreme = false;
  int getRewardType = 0;
  QZText getCountryCode;
  QZText getCurrency;

  QZ_RECORD(QZNormalStrategyWithdrawTaskData, QZ_FIELD(getId), QZ_FIELD(getName), QZ_FIELD(getRewardAmount),
            QZ_FIELD(getCostAssets), QZ_FIELD(getFrequency), QZ_FIELD(getAssetName), QZ_FIELD(getFrequencyType),
            QZ_FIELD(isExtreme), QZ_FIELD(getRewardType), QZ_FIELD(getCountryCode), QZ_FIELD(getCurrency))
};

// An asset of a strategy with its exchange rate.
struct QZStrategyAssetData {
  QZText getAssetName;
  double getExchangeRate = 0.0;

  QZ_RECORD(QZStrategyAssetData, QZ_FIELD(getAssetName), QZ_FIELD(getExchangeRate))
};

}  // namespace QZ::Main
