/*
 * Requests adverts through QZApplovinMaxManager, or grants them at once in skip mode, then counts
 * successes and passes the outcome to the caller's callback. ShowAd is the common path: ShowNative
 * goes through it too, and a skipped advert and a real success both end in CountSuccess. Two
 * counters carry state between calls: ShowAdCount grows in ToGiveUpAdReward and returns to 0 when
 * the advert service reports a rewarded success, while ShowNativeCount pairs ShowNative with
 * HideNative.
 */
#include "game/platform/AdManager.h"

#include "engine/platform/Application.h"
#include "game/economy/AssetManager.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/match/GameDataManager.h"
#include "game/platform/QZApplovinMaxManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/platform/StatManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

bool IsGuideComplete() { return GameDataManager::Instance().GetGameData().mIsCompleteGameGuide; }

}  // namespace

bool AdManager::IsSkipMode() {
  // The configuration may be null here; without it only the editor skips adverts.
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  return Engine::Application::isEditor() || (config != nullptr && config->CustomBool("SkipAd"));
}

void AdManager::CountSuccess(AdsType type, double ecpm) {
  if (type == AdsType::AT_Interstitial) {
    QZTalkingDataManager::Instance().OnEvent(QZTalkingDataManager::chapinAdSuccessfulCount, true);
    StatManager::Instance().AddChapinCount();
  } else if (type == AdsType::AT_RewardVideo) {
    QZTalkingDataManager::Instance().OnEvent(QZTalkingDataManager::jiliAdSuccessfulCount, true);
    StatManager::Instance().AddJiliCount();
    FastWithdrawalManager::Instance().AddEcpm(ecpm);
  }
}

void AdManager::ShowAd(const QZMaxAdCallData& adCallData, const AdCallback& callback, bool /*needInterval*/) {
  const AdsType type = adCallData.AdsType;
  if (IsSkipMode()) {
    // This result lives on the stack and the callback runs before ShowAd returns, so a callback
    // must not keep the pointer.
    QZAdResultsData result;
    result.ret = true;
    result.adStatus = 1;
    CountSuccess(type, 0.0);
    if (callback) callback(true, &result);
    return;
  }
  // Requests are counted before their outcome is known; CountSuccess counts the successes under
  // separate events.
  if (type == AdsType::AT_Interstitial) QZTalkingDataManager::Instance().OnEvent(QZTalkingDataManager::chapinAdCount, true);
  if (type == AdsType::AT_RewardVideo) QZTalkingDataManager::Instance().OnEvent(QZTalkingDataManager::jiliAdCount, true);
  // Type and callback are captured by value because the references passed to ShowAd may be gone
  // when the result arrives.
  QZApplovinMaxManager::Instance().ShowAd(adCallData, [type, callback](bool ret, const QZAdResultsData& data) {
    QZDebug::Log(std::string("ShowAdByAppLovin ") + (ret ? "True" : "False"));
    AdManager& manager = Instance();
    if (ret) {
      if (type == AdsType::AT_RewardVideo) manager.ShowAdCount = 0;
      manager.CountSuccess(type, data.ecpm);
    } else if (type == AdsType::AT_RewardVideo && data.adStatus != 2) {
      // A rewarded advert the player closed is no load failure.
      manager.ShowAdLoadFail();
    }
    // Callers get a copy of their own.
    QZAdResultsData copy = data;
    if (callback) callback(ret, &copy);
  });
}

void AdManager::ShowAdLoadFail() {
  GameForms::Open(UIFormId::QZConfirmForm,
                  ConfirmFormData::CreateNormal(LocalizationManager::Instance().GetString("Common.AdLoadFail")),
                  UiFormOpenType::Immediately);
}

void AdManager::ToGiveUpAdReward(bool canShow) {
  ++ShowAdCount;
  // Declines 1 and 2 return here, the third goes on. With canShow false the count still grows, so
  // after three or more declines the next one with canShow true passes at once.
  if (ShowAdCount <= 2 || !canShow) return;
  // Reset before the limit check, so a reached limit also means three more declines before the
  // next try.
  ShowAdCount = 0;
  if (AssetManager::Instance().IsAssetMissionimit("Slot", true)) return;
  ShowSlotMachinesForm = true;
  GameForms::Open(UIFormId::SlotMachinesForm, {}, UiFormOpenType::Queue);
}

bool AdManager::IsReadyByAD(AdsType type) const {
  return Engine::Application::isEditor() || QZApplovinMaxManager::Instance().IsReady(type, "");
}

void AdManager::HideAd(AdsType type) { QZApplovinMaxManager::Instance().HideAd(type); }

void AdManager::ShowNative(const AdCallback& callback) {
  if (!IsGuideComplete()) return;
  if (ShowNativeCount >= 1) {
    if (callback) callback(false, nullptr);
    return;
  }
  // Counted before ShowAd because skip mode runs the callback inside that call, and HadShowNative
  // must already be true there.
  ++ShowNativeCount;
  ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_Native, "", 0, 0), callback);
  // The desktop host has no native advert: a test form stands in for it.
  if (Engine::Application::isEditor()) GameForms::Open(UIFormId::AdTestNativeForm, {}, UiFormOpenType::Immediately);
}

void AdManager::HideNative() {
  if (!IsGuideComplete()) return;
  // More hides than shows (several dialogs hide it when they open) leave
  // the count at 0, so the next show holds the advert again.
  if (ShowNativeCount > 0) --ShowNativeCount;
  if (ShowNativeCount > 0) return;
  HideAd(AdsType::AT_Native);
  if (Engine::Application::isEditor()) UIChange::Fire(this, UIChangeEventType::CloseTestAdNative);
}

}  // namespace QZ::Main
