/*
 * Asks the host for the install referrer and keeps the answer in two places: IsInit for this run
 * and a stored flag for later runs. InstallReferrer starts the request, its reply goes through
 * SetOrganicStatus, and the two getters read the result.
 */
#include "game/platform/GPInstallReferrerManager.h"

#include "framework/setting/SettingComponent.h"
#include "game/platform/QZJsonCallData.h"
#include "game/platform/SdkInitReplyData.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"

namespace QZ::Main {

void GPInstallReferrerManager::InstallReferrer() {
  PlatformComponentBase* platform = GameEntryBase::Platform();
  // Without a platform component no request goes out and IsInit stays as it is.
  if (platform == nullptr) return;
  const Record::Json call = QZJsonCallData::Creat("installReferrer");
  platform->CustomMethodByCallBack(GooglePlayInstallReferrer_customMethod, call.dump(),
                                   call["callBackName"].get<std::string>(), [](const std::string& text) {
                                     GPIRResultsData record;  // a reply without "ret" counts as not organic
                                     Record::ReadText(record, text, Record::Mapping::Mapper);
                                     // The instance is looked up when the reply arrives, so the
                                     // callback holds no pointer to the object that made the
                                     // request.
                                     GPInstallReferrerManager& manager = Instance();
                                     manager.IsInit = true;
                                     manager.SetOrganicStatus(record.ret);
                                   });
}

bool GPInstallReferrerManager::GetIsInit() const {
  const Framework::SettingComponent* setting = GameEntryBase::Setting();
  return IsInit || (setting != nullptr && setting->HasSetting(IRSaveKey));
}

void GPInstallReferrerManager::SetOrganicStatus(bool ret) {
  Framework::SettingComponent* setting = GameEntryBase::Setting();
  if (setting == nullptr) return;
  // Stored true then false gives false; stored false then true stays false.
  if (!setting->HasSetting(IRSaveKey) || (setting->GetBool(IRSaveKey, false) && !ret)) setting->SetBool(IRSaveKey, ret);
}

bool GPInstallReferrerManager::GetOrganicStatus() const {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  if (config == nullptr || !config->CustomBool("OpenOrganicCheck")) return false;
  const Framework::SettingComponent* setting = GameEntryBase::Setting();
  // A missing setting component also counts as organic, like a missing flag.
  return setting == nullptr || setting->GetBool(IRSaveKey, true);
}

}  // namespace QZ::Main
