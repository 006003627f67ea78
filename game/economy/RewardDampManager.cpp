#include "game/economy/RewardDampManager.h"

#include <cmath>

#include "engine/platform/Random.h"
#include "game/economy/AssetManager.h"
#include "game/startup/GameTables.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/tables/CountryLists.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

void RewardDampManager::InitData() { Configs = GameTables::All<QZRewardDampInfo>(); }

const QZRewardDampInfo* RewardDampManager::GetQZRewardDampInfo(double count) const {
  return QZRewardDampInfo::FindBand(Configs, RegionInfoManager::Instance().GetCountry(), std::trunc(count));
}

int RewardDampManager::GetRegionCount(const std::vector<int>& values) const {
  if (values.size() < 3) {
    QZDebug::Error("GetRegionCount: a per-country list needs three values, it has " + std::to_string(values.size()));
    return 0;
  }
  return CountryLists::IndonesiaIndiaUsa(values, RegionInfoManager::Instance().GetCountry());
}

double RewardDampManager::GetRedPacketCount(const std::string& missionId, double oldCount) {
  QZDebug::LogGreen("missionId " + missionId + " oldCount " + std::to_string(oldCount));
  const QZRewardDampInfo* info = GetQZRewardDampInfo(AssetManager::Instance().LocalHongBaoAllNum);
  if (info == nullptr) return oldCount;
  QZDebug::LogGreen("info " + std::to_string(info->Id()));
  const auto range = info->MissionRange(missionId, RegionInfoManager::Instance().GetCountry());
  if (!range) return oldCount;
  QZDebug::LogGreen("range1 " + std::to_string(range->first));
  QZDebug::LogGreen("range2 " + std::to_string(range->second));
  const int value = Engine::Random::Range(range->first, range->second + 1);
  QZDebug::LogGreen("数值 " + std::to_string(value));
  return value;
}

}  // namespace QZ::Main
