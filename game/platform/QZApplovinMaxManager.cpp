#include "game/platform/QZApplovinMaxManager.h"

#include "game/platform/PlatformCalls.h"
#include "game/platform/QZJsonCallData.h"

namespace QZ::Main {

void QZApplovinMaxManager::InitSDKData() {
  PlatformCalls::CustomMethodByTransit(Applovin_customMethod, QZJsonCallData::Creat("initData"));
}

void QZApplovinMaxManager::ShowDebugPage() {
  PlatformCalls::CustomMethodByTransit(Applovin_customMethod, QZJsonCallData::Creat("showMediationDebugger"));
}

}  // namespace QZ::Main
