#pragma once

#include <functional>
#include <string>

namespace QZ::Main {

// Open argument of the reward choice dialog.
struct AssetSelectFormData {
  std::string source;
  std::string normalMissionId;
  std::string adMissionId;
  int onlineId = 0;
  std::function<void()> AdAction;
  std::function<void()> NormalAction;

  static AssetSelectFormData Create(std::string source, std::string normalMissionId, std::string adMissionId,
                                    int /*prizeAmountTimes*/) {
    AssetSelectFormData data;
    data.source = std::move(source);
    data.normalMissionId = std::move(normalMissionId);
    data.adMissionId = std::move(adMissionId);
    return data;
  }
};

}  // namespace QZ::Main
