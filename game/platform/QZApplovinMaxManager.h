#pragma once

#include <functional>
#include <string>

#include "game/platform/QZAdResultsData.h"
#include "game/platform/QZMaxAdCallData.h"
#include "game/startup/RunScopedInstance.h"
#include "runtime/core/RecordJson.h"

namespace QZ::Main {

// The advert SDK on the host: start-up, shows, hides and readiness through
// the platform component.
class QZApplovinMaxManager : public RunScopedInstance<QZApplovinMaxManager> {
 public:
  static constexpr const char* Applovin_customMethod = "Applovin_customMethod";
  static constexpr const char* Applovin_customMethodByString = "Applovin_customMethodByString";

  using AdCallback = std::function<void(bool, const QZAdResultsData&)>;

  // {"callBackName": name + "_" + local clock ticks, "executeName": name}.
  static Record::Json GetCallData(const std::string& callName);

  // Starts the advert SDK (no answer).
  void InitSDKData();
  // Opens the SDK's mediation debugger.
  void ShowDebugPage();

  // Shows an advert under a fresh place id (the request's own is not sent).
  // The result carries the advert's eCPM; success is status CALL_SUCCESS,
  // a player's cancel (CALL_CANCEL) is adStatus 2.
  void ShowAd(const QZMaxAdCallData& adCallData, AdCallback callback);
  void HideAd(AdsType adsType);
  bool IsReady(AdsType adsType, const std::string& placeId);

 protected:
  QZApplovinMaxManager() = default;
};

}  // namespace QZ::Main
