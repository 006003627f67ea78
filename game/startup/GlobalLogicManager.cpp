#include "game/startup/GlobalLogicManager.h"

#include "game/economy/AssetManager.h"
#include "game/platform/QZAppsflyerManager.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

bool GlobalLogicManager::IsNativeFlow() const { return QZAppsflyerManager::Instance().GetOrganicStatus(); }

void GlobalLogicManager::InitFlyRdp() {
  if (IsNativeFlow() || IsFlyRdpArmed()) return;
  const auto claim = AssetManager::Instance().GetAssetFormData("FlyRdp", "FlyRdp", "", true,
                                                               AssetReceiveType::ShowReceiveForm, 10014);
  if (!claim) return;
  flyRdpTimer = Engine::Timer::Once(kFlyRdpDelay, [this] { OpenFlyRdp(); });
}

void GlobalLogicManager::OpenFlyRdp() {
  // The flying red packet form joins with the form framework; its closing
  // calls InitFlyRdp again.
  QZDebug::Log("FlyRdpForm " + std::to_string(kFlyRdpFormId));
}

}  // namespace QZ::Main
