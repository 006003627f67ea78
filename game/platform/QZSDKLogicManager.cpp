#include "game/platform/QZSDKLogicManager.h"

#include <algorithm>
#include <limits>

#include "framework/setting/SettingComponent.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {
const char* Account(bool gotoLocal) { return gotoLocal ? "local" : "platform"; }
}  // namespace

int QZSDKLogicManager::SecondsSinceStartPlay() const {
  if (startPlayMillis_ == 0) return 0;
  const int64_t seconds = (QZTimeUtils::CurrentTimeMillis() - startPlayMillis_) / 1000;
  return static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int32_t>::max()));
}

void QZSDKLogicManager::InitTarvolink(bool gotoLocal) {
  if (Framework::SettingComponent* setting = GameEntryBase::Setting(); setting && !setting->HasSetting("FirstTimeOpen")) {
    setting->SetString("FirstTimeOpen", QZTimeUtils::CurrentNetTime().ToString());
  }
  TarvolinkInit = false;
  QZDebug::Log(std::string("initTarvolink ") + Account(gotoLocal));
}

void QZSDKLogicManager::ReportStartPlay(const std::string& name, bool gotoLocal) {
  startPlayMillis_ = QZTimeUtils::CurrentTimeMillis();
  QZDebug::Log(std::string("reportStartPlay ") + name + " " + Account(gotoLocal));
}

void QZSDKLogicManager::ReportEndPlay(const std::string& name, const std::string& result, bool gotoLocal) {
  QZDebug::Log(std::string("reportEndPlay ") + name + " " + result + " " + std::to_string(SecondsSinceStartPlay()) +
               " " + Account(gotoLocal));
}

void QZSDKLogicManager::ReportGameMatch(bool gotoLocal) {
  QZDebug::Log(std::string("reportGameMatch ") + Account(gotoLocal));
}

void QZSDKLogicManager::Transform(const std::string& missionId, double amount, bool gotoLocal,
                                  const TransformCallback& callBack) {
  // The exchange is answered by the platform bridge; without it the
  // exchange fails and nothing is charged.
  QZDebug::LogError("transform " + missionId + " " + std::to_string(amount) + " " + Account(gotoLocal) +
                    ": no reward platform");
  if (callBack) callBack(false, nullptr);
}

}  // namespace QZ::Main
