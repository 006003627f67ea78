/*
 * Offers static builders that return a finished record by value, for the caller to send. They
 * share no state, so they can be called in any order.
 */
#pragma once

#include <string>

#include "runtime/core/RecordJson.h"
#include "runtime/platform/AdsType.h"

namespace QZ::Main {

// Advert calls of the older bridge manager: the call head with the advert's keys.
class QZAdCallData {
 public:
  static Record::Json CreateByShow(AdsType type, const std::string& sceneId);
  // Always a rewarded video; use CreateByShow to choose another type.
  static Record::Json CreateByShowAd(const std::string& sceneId, bool canBottomToast, const std::string& toastBottomMsg,
                                     bool canShowSmartAdToast, int toastSmartTime, int toastBottomTime,
                                     const std::string& toastMsg1, const std::string& toastMsg2,
                                     const std::string& toastMsg3, const std::string& toastMsg4);
  // The short form of CreateByShowAd, with the bottom toast on and its time fixed at 1.0.
  static Record::Json CreateByBottomToast(const std::string& sceneId, const std::string& toastBottomMsg);
  static Record::Json CreateByIsReady(AdsType type);
  static Record::Json CreateByReloadAd(AdsType type);
  static Record::Json CreateByHideNativeAd();
  static Record::Json CreateByHideAd();
};

}  // namespace QZ::Main
