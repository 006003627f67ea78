#include "game/platform/QZAppsflyerManager.h"

#include "framework/setting/SettingComponent.h"
#include "framework/utility/JsonHelper.h"
#include "game/platform/GPInstallReferrerManager.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/platform/PlatformComponentBase.h"

namespace QZ::Main {

void QZAppsflyerManager::InitSDKData() {
  PlatformComponentBase* platform = GameEntryBase::Platform();
  if (platform == nullptr) return;
  const std::string callBackName = "initData_" + std::to_string(QZTimeUtils::CurrentNetTime().Ticks());
  Framework::Json call = Framework::Json::object();
  call["callBackName"] = callBackName;
  call["executeName"] = "initData";
  platform->CustomMethodByCallBack(Appsflyer_customMethod, Framework::JsonHelper::Dump(call), callBackName,
                                   [this](const std::string& reply) {
                                     const auto tree = Framework::JsonHelper::Parse(reply, "initData");
                                     IsInit = true;
                                     if (tree) SetOrganicStatus(Framework::JsonHelper::Get<bool>(*tree, "ret", false));
                                   });
}

void QZAppsflyerManager::SetOrganicStatus(bool ret) {
  Framework::SettingComponent* setting = GameEntryBase::Setting();
  if (setting == nullptr || setting->HasSetting(GPInstallReferrerManager::IRSaveKey)) return;
  setting->SetBool(GPInstallReferrerManager::IRSaveKey, ret);
}

}  // namespace QZ::Main
