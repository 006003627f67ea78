#pragma once

#include <functional>
#include <string>
#include <utility>

namespace QZ::Main {

// Open argument of the reward choice dialog (form 10015): a normal reward
// and, behind a rewarded advert, the reward of a second mission.
struct AssetSelectFormData {
  std::string source;  // claim source of both claims (AssetFormSource)
  std::string normalMissionId;
  std::string adMissionId;
  int onlineId = 0;
  std::function<void()> AdAction;      // after a claim paid by a real advert
  std::function<void()> NormalAction;  // after a normal claim

  // The multiplier is accepted for the callers' sake and not kept.
  static AssetSelectFormData Create(std::string source, std::string normalMissionId, std::string adMissionId,
                                    int prizeAmountTimes = 0) {
    (void)prizeAmountTimes;
    AssetSelectFormData data;
    data.source = std::move(source);
    data.normalMissionId = std::move(normalMissionId);
    data.adMissionId = std::move(adMissionId);
    return data;
  }
};

}  // namespace QZ::Main
