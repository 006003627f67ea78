#include "game/startup/procedure/ProcedureSDKInit.h"

#include "engine/platform/Application.h"
#include "game/platform/GPInstallReferrerManager.h"
#include "game/platform/QZAppsflyerManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/startup/procedure/ProcedureSplash.h"

namespace QZ::Main {

void ProcedureSDKInit::OnEnter(ProcedureOwner& owner) {
  ProcedureBase::OnEnter(owner);
  if (Engine::Application::isEditor()) {
    GPInstallReferrerManager::Instance().IsInit = true;
  } else {
    QZSDKLogicManager::Instance().InitTarvolink(false);
  }
}

void ProcedureSDKInit::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (!Engine::Application::isEditor()) {
    if (!QZSDKLogicManager::Instance().TarvolinkInit || !GPInstallReferrerManager::Instance().GetIsInit()) return;
    QZAppsflyerManager::Instance().InitSDKData();
  }
  ChangeState<ProcedureSplash>(owner);
}

}  // namespace QZ::Main
