#pragma once

#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// AppsFlyer attribution. Its organic status is what the game's native-flow
// test reads; it always answers false, so the native flow never runs.
class QZAppsflyerManager : public RunScopedInstance<QZAppsflyerManager> {
 public:
  static constexpr const char* Appsflyer_customMethod = "Appsflyer_customMethod";
  static constexpr const char* Appsflyer_customMethodByString = "Appsflyer_customMethodByString";

  bool IsInit = false;

  bool GetOrganicStatus() const { return false; }
  // Asks the attribution SDK to initialise; its answer {"ret": bool} sets
  // IsInit and stores the organic flag once. Nothing waits for it.
  void InitSDKData();
  // Stores "AF_STATUS" = ret only when no value is stored yet.
  void SetOrganicStatus(bool ret);

 protected:
  QZAppsflyerManager() = default;
};

}  // namespace QZ::Main
