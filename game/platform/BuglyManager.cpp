/*
 * Sends the host a single JSON call named "initData" through PlatformCalls and takes no callback.
 */
#include "game/platform/BuglyManager.h"

#include "game/platform/PlatformCalls.h"
#include "game/platform/QZJsonCallData.h"

namespace QZ::Main {

void BuglyManager::initSDKData() { PlatformCalls::CustomMethodByTransit(Bugly_initData, QZJsonCallData::Creat("initData")); }

}  // namespace QZ::Main
