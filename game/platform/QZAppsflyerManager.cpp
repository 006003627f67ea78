#include "game/platform/QZAppsflyerManager.h"

#include "framework/setting/SettingComponent.h"
#include "game/platform/GPInstallReferrerManager.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

void QZAppsflyerManager::SetOrganicStatus(bool ret) {
  Framework::SettingComponent* setting = GameEntryBase::Setting();
  if (setting == nullptr || setting->HasSetting(GPInstallReferrerManager::IRSaveKey)) return;
  setting->SetBool(GPInstallReferrerManager::IRSaveKey, ret);
}

}  // namespace QZ::Main
