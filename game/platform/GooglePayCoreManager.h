#pragma once

#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// The store's in-app review flow on the host.
class GooglePayCoreManager : public RunScopedInstance<GooglePayCoreManager> {
 public:
  static constexpr const char* GooglePlayCore_customMethod = "GooglePlayCore_customMethod";

  // Asks the host for the in-app review (no answer).
  void GotoReview();

 protected:
  GooglePayCoreManager() = default;
};

}  // namespace QZ::Main
