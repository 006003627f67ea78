#pragma once

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// One mission of a reward-platform strategy.
struct QZStrategyMissionTaskData {
  QZText getId;
  QZText getName;
  QZText getAssetName;
  int getFrequency = 0;
  int getFrequencyType = 0;  // 1 daily, 2 weekly, 3 whole life, 4 unlimited
  double getPrizeAmount = 0.0;
  int getPrizeType = 0;  // 1 fixed prize, 2 the amount the call brings, 3 a random share of the prize
  int getRewardType = 0;

  QZ_RECORD(QZStrategyMissionTaskData, QZ_FIELD(getId), QZ_FIELD(getName), QZ_FIELD(getAssetName),
            QZ_FIELD(getFrequency), QZ_FIELD(getFrequencyType), QZ_FIELD(getPrizeAmount), QZ_FIELD(getPrizeType),
            QZ_FIELD(getRewardType))
};

}  // namespace QZ::Main
