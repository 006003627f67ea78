/*
 * Asks the host to start attribution and, once it answers, marks the manager as started and passes
 * the answer's ret on to the stored organic flag.
 */
#include "game/platform/QZAppsflyerManager.h"

#include "framework/setting/SettingComponent.h"
#include "game/platform/GPInstallReferrerManager.h"
#include "game/platform/PlatformCalls.h"
#include "game/platform/QZJsonCallData.h"
#include "game/platform/SdkInitReplyData.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

void QZAppsflyerManager::InitSDKData() {
  PlatformCalls::CustomMethodByTransit(Appsflyer_customMethod, QZJsonCallData::Creat("initData"), [](const std::string& text) {
    QZAppsflyerResultsData record;
    Record::ReadText(record, text, Record::Mapping::Mapper);
    QZAppsflyerManager& manager = Instance();
    // Set on any answer, even one whose ret is false.
    manager.IsInit = true;
    manager.SetOrganicStatus(record.ret);
  });
}

void QZAppsflyerManager::SetOrganicStatus(bool ret) {
  Framework::SettingComponent* setting = GameEntryBase::Setting();
  // The first stored value wins, so answers from later starts leave it alone.
  if (setting == nullptr || setting->HasSetting(GPInstallReferrerManager::IRSaveKey)) return;
  setting->SetBool(GPInstallReferrerManager::IRSaveKey, ret);
}

}  // namespace QZ::Main
