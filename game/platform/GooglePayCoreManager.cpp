/*
 * Sends the host a single JSON call named "gotoReview" through PlatformCalls and takes no
 * callback.
 */
#include "game/platform/GooglePayCoreManager.h"

#include "game/platform/PlatformCalls.h"
#include "game/platform/QZJsonCallData.h"

namespace QZ::Main {

void GooglePayCoreManager::GotoReview() {
  PlatformCalls::CustomMethodByTransit(GooglePlayCore_customMethod, QZJsonCallData::Creat("gotoReview"));
}

}  // namespace QZ::Main
