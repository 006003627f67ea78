#pragma once

#include <functional>

#include "game/platform/QZAdResultsData.h"
#include "game/platform/QZMaxAdCallData.h"
#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// Every advert of the game: rewarded videos, interstitials and the native
// advert held while some reward dialogs are open; advert statistics, eCPM
// for fast withdrawal, and the slot-machine offer after three declined
// rewarded adverts.
class AdManager : public RunScopedInstance<AdManager> {
 public:
  using AdCallback = std::function<void(bool, const QZAdResultsData*)>;

  int ShowAdCount = 0;      // rewarded offers declined since the last success or slot offer
  int ShowNativeCount = 0;  // hold count of the native advert
  bool ShowSlotMachinesForm = false;

  // `callback` may be empty; `needInterval` has no effect.
  void ShowAd(const QZMaxAdCallData& adCallData, const AdCallback& callback, bool needInterval = false);
  void ToGiveUpAdReward(bool canShow);
  // Loaded and ready to show (always in skip mode).
  bool IsReadyByAD(AdsType type) const;
  void HideAd(AdsType type);

  // The native advert is held while the count is above 0; only once the
  // tutorial is complete. A second show while held answers false at once.
  void ShowNative(const AdCallback& callback);
  void HideNative();
  bool HadShowNative() const { return ShowNativeCount > 0; }

  // Skip mode grants every advert at once: the configuration switch
  // "SkipAd", or the desktop host, which has no advert service.
  static bool IsSkipMode();

 protected:
  AdManager() = default;

 private:
  void CountSuccess(AdsType type, double ecpm);
  void ShowAdLoadFail();
};

}  // namespace QZ::Main
