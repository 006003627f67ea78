#pragma once

#include <string>

#include "game/economy/AssetType.h"

namespace QZ::Main {

// One reward claim.
struct AssetFormData {
  std::string assetMissionId;
  double prizeAmount = 0.0;
  std::string tid;  // transaction id of the rewarded advert that paid for it
  AssetReceiveType assetReceiveType = AssetReceiveType::ShowReceiveForm;
  int receiveUIFormId = 0;  // the form that shows the result (10014 AssetReceiveForm)
  AssetType assetType = AssetType::None;
  std::string source;
  bool gotoLocal = false;

  static AssetFormData GetAssetFormData(std::string missionId, std::string source, std::string tid, bool gotoLocal,
                                        AssetReceiveType assetReceiveType, int uIFormId) {
    AssetFormData data;
    data.assetMissionId = std::move(missionId);
    data.source = std::move(source);
    data.tid = std::move(tid);
    data.gotoLocal = gotoLocal;
    data.assetReceiveType = assetReceiveType;
    data.receiveUIFormId = uIFormId;
    return data;
  }
};

// The pending change of one claim's request: applied to the shown balance
// when its fly effect or receive dialog is done.
struct AssetOffset {
  int assetRequstId = 0;
  double YuanBaoOffset = 0.0;
  double HongBaoOffset = 0.0;
};

// The open argument of a receive dialog: the booked claim and its request.
struct AssetReceiveFormData {
  AssetFormData assetFormData;
  int assetRequstId = 0;
};

}  // namespace QZ::Main
