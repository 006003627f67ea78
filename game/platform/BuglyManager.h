#pragma once

#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// Crash reporting on the host.
class BuglyManager : public RunScopedInstance<BuglyManager> {
 public:
  static constexpr const char* Bugly_initData = "Bugly_initData";

  // Starts crash reporting (no answer).
  void initSDKData();

 protected:
  BuglyManager() = default;
};

}  // namespace QZ::Main
