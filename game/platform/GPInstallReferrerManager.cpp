#include "game/platform/GPInstallReferrerManager.h"

#include "framework/setting/SettingComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"

namespace QZ::Main {

bool GPInstallReferrerManager::GetIsInit() const {
  const Framework::SettingComponent* setting = GameEntryBase::Setting();
  return IsInit || (setting != nullptr && setting->HasSetting(IRSaveKey));
}

void GPInstallReferrerManager::SetOrganicStatus(bool ret) {
  Framework::SettingComponent* setting = GameEntryBase::Setting();
  if (setting == nullptr) return;
  if (!setting->HasSetting(IRSaveKey) || (setting->GetBool(IRSaveKey, false) && !ret)) setting->SetBool(IRSaveKey, ret);
}

bool GPInstallReferrerManager::GetOrganicStatus() const {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  if (config == nullptr || !config->CustomBool("OpenOrganicCheck")) return false;
  const Framework::SettingComponent* setting = GameEntryBase::Setting();
  return setting == nullptr || setting->GetBool(IRSaveKey, true);
}

}  // namespace QZ::Main
