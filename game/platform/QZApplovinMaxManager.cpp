/*
 * Drives the advert SDK by two routes: setup and the debug page go through PlatformCalls as JSON,
 * while showing, hiding and readiness go straight to the registered platform component. A show
 * ends in ResultOf, which turns the platform's advert record into the result the caller's callback
 * receives.
 */
#include "game/platform/QZApplovinMaxManager.h"

#include "framework/utility/NumberParse.h"
#include "game/platform/PlatformCalls.h"
#include "game/platform/QZJsonCallData.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/platform/QZAdData.h"

namespace QZ::Main {

namespace {

// The result handed to callers, with the eCPM the host sends as text and
// the advert's transaction id.
QZAdResultsData ResultOf(const QZAdData* ad) {
  QZAdResultsData result;
  // A null record gives the default result: ret false and adStatus 0.
  if (ad == nullptr) return result;
  if (ad->mStatus == CallBackStatus::CALL_SUCCESS) {
    result.ret = true;
    result.adStatus = 1;
  } else if (ad->mStatus == CallBackStatus::CALL_CANCEL) {
    // ret stays false, so only adStatus 2 tells a cancelled show from a failed one.
    result.adStatus = 2;
  }
  // Text that does not parse counts as 0.0 and does not fail the result.
  result.ecpm = Framework::NumberParse::ParseDouble(ad->ecpm).value_or(0.0);
  if (!ad->tid.empty()) result.tid = ad->tid;
  return result;
}

}  // namespace

Record::Json QZApplovinMaxManager::GetCallData(const std::string& callName) { return QZJsonCallData::Creat(callName); }

void QZApplovinMaxManager::InitSDKData() {
  PlatformCalls::CustomMethodByTransit(Applovin_customMethod, GetCallData("initData"));
}

void QZApplovinMaxManager::ShowDebugPage() {
  PlatformCalls::CustomMethodByTransit(Applovin_customMethod, GetCallData("showMediationDebugger"));
}

void QZApplovinMaxManager::ShowAd(const QZMaxAdCallData& adCallData, AdCallback callback) {
  PlatformComponentBase* platform = GameEntryBase::Platform();
  if (platform == nullptr) {
    // Without a platform the callback runs before ShowAd returns, so callers must be ready for an
    // immediate answer.
    if (callback) callback(false, QZAdResultsData{});
    return;
  }
  // "ADCallBack_{ticks}", unique per show.
  const std::string placeId = GetCallData("ADCallBack")["callBackName"].get<std::string>();
  platform->ShowAd(
      adCallData.AdsType, placeId,
      [callback = std::move(callback)](const QZModelBase* model) {
        // A model of another class casts to null and is reported as a failed show.
        const QZAdResultsData result = ResultOf(dynamic_cast<const QZAdData*>(model));
        if (callback) callback(result.ret, result);
      },
      adCallData.Px, adCallData.Py);
}

void QZApplovinMaxManager::HideAd(AdsType adsType) {
  if (PlatformComponentBase* platform = GameEntryBase::Platform()) platform->CloseAd(static_cast<int>(adsType));
}

bool QZApplovinMaxManager::IsReady(AdsType adsType, const std::string& placeId) {
  PlatformComponentBase* platform = GameEntryBase::Platform();
  // False also when no platform is registered.
  return platform != nullptr && platform->CheckAd(adsType, placeId);
}

}  // namespace QZ::Main
