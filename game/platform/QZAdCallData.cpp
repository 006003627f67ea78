/*
 * Builds the JSON records for advert calls without sending them. Each builder takes the call head
 * from QZJsonCallData::Creat, directly or through one of two helpers, then adds its own keys. The
 * head carries the call name, and adverts are told apart by the number under adType.
 */
#include "game/platform/QZAdCallData.h"

#include "game/platform/QZJsonCallData.h"

namespace QZ::Main {

namespace {

// The type is fixed to rewarded video, which is why the two toast builders take no AdsType.
Record::Json RewardedShow(const std::string& sceneId) {
  Record::Json json = QZJsonCallData::Creat("showAd");
  json["adType"] = static_cast<int>(AdsType::AT_RewardVideo);
  json["sceneId"] = sceneId;
  return json;
}

// The enum goes out as its integer value, so renumbering AdsType changes what the receiver reads.
Record::Json WithType(const std::string& executeName, AdsType type) {
  Record::Json json = QZJsonCallData::Creat(executeName);
  json["adType"] = static_cast<int>(type);
  return json;
}

}  // namespace

Record::Json QZAdCallData::CreateByShow(AdsType type, const std::string& sceneId) {
  Record::Json json = WithType("showAd", type);
  json["sceneId"] = sceneId;
  return json;
}

// All toast keys are written even when their switch is false, so the receiver gets the full set.
// Both times stay integers here.
Record::Json QZAdCallData::CreateByShowAd(const std::string& sceneId, bool canBottomToast,
                                          const std::string& toastBottomMsg, bool canShowSmartAdToast,
                                          int toastSmartTime, int toastBottomTime, const std::string& toastMsg1,
                                          const std::string& toastMsg2, const std::string& toastMsg3,
                                          const std::string& toastMsg4) {
  Record::Json json = RewardedShow(sceneId);
  json["canBottomToast"] = canBottomToast;
  json["toastBottomMsg"] = toastBottomMsg;
  json["canShowSmartAdToast"] = canShowSmartAdToast;
  json["toastSmartTime"] = toastSmartTime;
  json["toastBottomTime"] = toastBottomTime;
  json["toastMsg1"] = toastMsg1;
  json["toastMsg2"] = toastMsg2;
  json["toastMsg3"] = toastMsg3;
  json["toastMsg4"] = toastMsg4;
  return json;
}

// Switches the bottom toast on and leaves out the smart toast keys altogether.
Record::Json QZAdCallData::CreateByBottomToast(const std::string& sceneId, const std::string& toastBottomMsg) {
  Record::Json json = RewardedShow(sceneId);
  json["canBottomToast"] = true;
  json["toastBottomMsg"] = toastBottomMsg;
  json["toastBottomTime"] = 1.0;  // a real number on the wire
  return json;
}

Record::Json QZAdCallData::CreateByIsReady(AdsType type) { return WithType("isReady", type); }
Record::Json QZAdCallData::CreateByReloadAd(AdsType type) { return WithType("reloadAd", type); }
// The hide calls carry no adType or sceneId, so they cannot single out one advert.
Record::Json QZAdCallData::CreateByHideNativeAd() { return QZJsonCallData::Creat("hideNativeAd"); }
Record::Json QZAdCallData::CreateByHideAd() { return QZJsonCallData::Creat("hideAd"); }

}  // namespace QZ::Main
