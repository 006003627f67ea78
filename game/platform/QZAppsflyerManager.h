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

  // Starts attribution on the host; its answer sets IsInit and, when none is
  // stored yet, the organic flag.
  void InitSDKData();

  bool GetOrganicStatus() const { return false; }
  // Stores "AF_STATUS" = ret only when no value is stored yet.
  void SetOrganicStatus(bool ret);

 protected:
  QZAppsflyerManager() = default;
};

}  // namespace QZ::Main
