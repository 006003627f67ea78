#pragma once

#include <string>
#include <vector>

#include "game/startup/RunScopedInstance.h"
#include "game/startup/tables/QZRewardDampInfo.h"

namespace QZ::Main {

// Damped red-packet rewards: the band of the local red-packet total gives,
// per mission and country, the range an amount is drawn from.
class RewardDampManager : public RunScopedInstance<RewardDampManager> {
 public:
  std::vector<const QZRewardDampInfo*> Configs;

  // A whole amount drawn from the mission's range (both ends included), or
  // `oldCount` for a mission without a column or an empty table.
  double GetRedPacketCount(const std::string& missionId, double oldCount);
  // The band of a red-packet total: the first matching row, else the last.
  const QZRewardDampInfo* GetQZRewardDampInfo(double count) const;
  // The player's entry of a list ordered Indonesia, India, USA (USA also
  // for every other country); 0, logged, for a list shorter than three.
  int GetRegionCount(const std::vector<int>& values) const;

 protected:
  RewardDampManager() = default;
  void InitData() override;
};

}  // namespace QZ::Main
