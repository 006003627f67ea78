#include "game/platform/AdManager.h"

#include "engine/platform/Application.h"
#include "game/economy/AssetManager.h"
#include "game/match/GameDataManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/platform/StatManager.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

bool AdManager::IsSkipMode() {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  return Engine::Application::isEditor() || (config != nullptr && config->CustomBool("SkipAd"));
}

void AdManager::CountSuccess(AdsType type) {
  if (type == AdsType::AT_Interstitial) {
    QZTalkingDataManager::Instance().OnEvent(QZTalkingDataManager::chapinAdSuccessfulCount, true);
    StatManager::Instance().AddChapinCount();
  } else if (type == AdsType::AT_RewardVideo) {
    QZTalkingDataManager::Instance().OnEvent(QZTalkingDataManager::jiliAdSuccessfulCount, true);
    StatManager::Instance().AddJiliCount();
  }
}

void AdManager::ShowAd(const QZMaxAdCallData& adCallData, const AdCallback& callback, bool /*needInterval*/) {
  const AdsType type = adCallData.AdsType;
  QZAdResultsData result;
  if (IsSkipMode()) {
    result.ret = true;
    result.adStatus = 1;
    CountSuccess(type);
    if (callback) callback(true, &result);
    return;
  }
  if (type == AdsType::AT_Interstitial) QZTalkingDataManager::Instance().OnEvent(QZTalkingDataManager::chapinAdCount, true);
  if (type == AdsType::AT_RewardVideo) QZTalkingDataManager::Instance().OnEvent(QZTalkingDataManager::jiliAdCount, true);
  // No advert service is reachable without the platform bridge: the advert
  // fails and pays nothing.
  QZDebug::Log("ShowAdByAppLovin False");
  if (callback) callback(false, &result);
}

void AdManager::ToGiveUpAdReward(bool canShow) {
  ++ShowAdCount;
  if (ShowAdCount <= 2 || !canShow) return;
  ShowAdCount = 0;
  if (AssetManager::Instance().IsAssetMissionimit("Slot", true)) return;
  ShowSlotMachinesForm = true;
}

void AdManager::HideNative() {
  if (!GameDataManager::Instance().GetGameData().mIsCompleteGameGuide) return;
  --ShowNativeCount;
}

}  // namespace QZ::Main
