/*
 * Cycles the offer through armed timer, open form and closed form; closing the form tries to arm
 * the next round, and the guard in InitFlyRdp keeps rounds from overlapping.
 */
#include "game/startup/GlobalLogicManager.h"

#include "game/economy/AssetManager.h"
#include "game/platform/QZAppsflyerManager.h"
#include "game/startup/ui/GameForms.h"

namespace QZ::Main {

bool GlobalLogicManager::IsNativeFlow() const { return QZAppsflyerManager::Instance().GetOrganicStatus(); }

void GlobalLogicManager::InitFlyRdp() {
  if (IsNativeFlow() || IsFlyRdpArmed() || flyRdpShowing) return;
  const auto claim = AssetManager::Instance().GetAssetFormData("FlyRdp", "FlyRdp", "", true,
                                                               AssetReceiveType::ShowReceiveForm, 10014);
  if (!claim) return;
  flyRdpTimer = Engine::Timer::Once(kFlyRdpDelay, [this] { OpenFlyRdp(); });
}

void GlobalLogicManager::OpenFlyRdp() {
  flyRdpShowing = GameForms::Open(UIFormId::FlyRdpForm, {}, UiFormOpenType::Immediately);
}

void GlobalLogicManager::OnFlyRdpClose() {
  // Cleared first, because InitFlyRdp returns at once while the flag is set.
  flyRdpShowing = false;
  InitFlyRdp();
}

}  // namespace QZ::Main
