#include "game/startup/procedure/ProcedureSDKInit.h"

#include "engine/platform/Application.h"
#include "game/platform/GPInstallReferrerManager.h"
#include "game/platform/QZAppsflyerManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/startup/procedure/ProcedureSplash.h"
#include "game/startup/procedure/StartupDialog.h"

namespace QZ::Main {

void ProcedureSDKInit::OnEnter(ProcedureOwner& owner) {
  ProcedureBase::OnEnter(owner);
  if (Engine::Application::isEditor()) {
    GPInstallReferrerManager::Instance().IsInit = true;
  } else {
    QZSDKLogicManager& sdk = QZSDKLogicManager::Instance();
    sdk.StartupRetryDialog = [](const std::string& message, const std::string& confirm, const std::string& cancel,
                                std::function<void(bool)> onClick) {
      StartupDialog::ShowConfirm(message, confirm, cancel, false, std::move(onClick));
    };
    sdk.InitTarvolink(false);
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
