#pragma once

#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// The advert SDK on the host.
class QZApplovinMaxManager : public RunScopedInstance<QZApplovinMaxManager> {
 public:
  static constexpr const char* Applovin_customMethod = "Applovin_customMethod";
  static constexpr const char* Applovin_customMethodByString = "Applovin_customMethodByString";

  // Starts the advert SDK (no answer).
  void InitSDKData();
  // Opens the SDK's mediation debugger.
  void ShowDebugPage();

 protected:
  QZApplovinMaxManager() = default;
};

}  // namespace QZ::Main
