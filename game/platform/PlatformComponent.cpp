/*
 * Routes platform calls to the host or the local reward platform, and guards adverts. A transit
 * callback is wrapped by WithTimeOut before its call is sent, so the reply and a timer share one
 * flag and the first to come answers. ShowAd refuses a request while an advert is showing or when
 * full-screen videos follow too closely; OnVideoAdReward later takes the result, clears the
 * showing flag and runs the waiting callback.
 */
#include "game/platform/PlatformComponent.h"

#include <memory>

#include "engine/platform/Application.h"
#include "engine/timer/Timer.h"
#include "game/platform/LocalSDKManger.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/core/QZModelBase.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"
#include "runtime/platform/QZAdData.h"
#include "runtime/store/QZDictionaryData.h"

namespace QZ::Main {

namespace {

// The record lives on this stack frame, so the callback must not keep the pointer. Only type and
// status are set.
void AnswerRefused(AdsType type, const PlatformComponentBase::ModelCallBack& callBack) {
  if (!callBack) return;
  QZAdData ad;
  ad.mType = type;
  ad.mStatus = CallBackStatus::CALL_FALIED;
  callBack(&ad);
}

}  // namespace

// Null when no platform is registered or it is of another class, so callers test the result.
PlatformComponent* PlatformComponent::Current() { return dynamic_cast<PlatformComponent*>(GameEntryBase::Platform()); }

// ---- platform calls ----

void PlatformComponent::CustomMethodByTransit(const Record::Json& call, const std::string& key, bool gotoLocal,
                                              TextCallBack callback) {
  // WithTimeOut needs the name to drop the waiting handler and to label the failure; a missing or
  // non-text value becomes an empty name.
  const auto name = call.find("callBackName");
  const std::string callBackName = name != call.end() && name->is_string() ? name->get<std::string>() : std::string();
  const std::string text = call.dump();
  const bool editor = Engine::Application::isEditor();
  if (!editor && !gotoLocal) {
    CustomMethodByCallBack(key, text, callBackName, WithTimeOut(callBackName, false, std::move(callback)));
    return;
  }
  if (QZDebug::ShowAllLog()) {
    QZDebug::Log(std::string(editor ? "isEditor" : "gotoLocal: True") + " CustomMethodByTransit key " + key +
                 " param " + LogRedactor::RedactJson(text));
  }
  // The wrapper is made before SendLocal runs, so the time limit already counts during the local
  // delay.
  SendLocal(text, WithTimeOut(callBackName, true, std::move(callback)));
}

void PlatformComponent::SendLocal(const std::string& text, TextCallBack callback) {
  Engine::Timer::Once(kLocalDelay, [text, callback = std::move(callback)] {
    LocalSDKManger::Instance().CustomMethod(text, callback);
  });
}

PlatformComponentBase::TextCallBack PlatformComponent::WithTimeOut(const std::string& callBackName, bool local,
                                                                   TextCallBack callback) {
  // With nobody to answer, no timer is started.
  if (!callback) return callback;
  // Shared by the reply and the time-out; whichever comes first answers.
  auto answered = std::make_shared<bool>(false);
  Engine::Timer timeOut = Engine::Timer::Once(
      kReplyTimeOut,
      [answered, callBackName, local, callback] {
        if (*answered) return;
        *answered = true;
        QZDebug::LogError("platform call not answered in time: " + callBackName);
        // The handler goes before the callback runs, so a late reply finds none under this name.
        // The component is looked up again because it may have been replaced or removed since the
        // call.
        if (local) {
          LocalSDKManger::Instance().mCallBacks.erase(callBackName);
        } else if (PlatformComponent* platform = Current()) {
          platform->mCustomCallBacks.erase(callBackName);
        }
        const Record::Json failure = {
            {"callBackName", callBackName}, {"ret", false}, {"code", kTimeOutCode}, {"msg", "time out"}};
        callback(failure.dump());
      },
      nullptr, local ? Engine::TimerClock::Game : Engine::TimerClock::Real);
  // The flag turns away a second reply as well as one that comes after the time-out.
  return [answered, timeOut, callback](const std::string& text) mutable {
    if (*answered) return;
    *answered = true;
    timeOut.Cancel();
    callback(text);
  };
}

std::string PlatformComponent::CustomMethodByTransitString(const Record::Json& call, const std::string& key,
                                                           bool gotoLocal) {
  const std::string text = call.dump();
  // The text is returned directly, so this route has neither the local delay nor a time-out.
  if (Engine::Application::isEditor() || gotoLocal) return LocalSDKManger::Instance().CustomMethodByString(text);
  return CustomMethodByString(key, text);
}

void PlatformComponent::OnFireBaseEventCount(const std::string& eventId, const std::string& eventData) {
  Platform().OnEventCount(eventId, eventData);
}

// ---- adverts ----

void PlatformComponent::ShowAd(AdsType type, const std::string& placeId, ModelCallBack callBack, int px, int py) {
  // Checked before mTestPlaceId changes, so a request refused here leaves the earlier id in place.
  if (mIsShowingAd) {
    QZDebug::Log("Ad is playing!");
    AnswerRefused(type, callBack);
    return;
  }
  mTestPlaceId = placeId;
  if (type == AdsType::AT_FullScreenVideo) {
    QZDictionaryData& store = QZDictionaryData::Instance();
    // The limit itself is refused: a span of 60,000 ms is too short, 60,001 ms passes.
    if (QZTimeUtils::GetTimeSpan(static_cast<double>(store.GetLong(ShowInterstitialKey, 0))) <= kFullScreenVideoGap) {
      QZDebug::Log("Time is not up");
      AnswerRefused(type, callBack);
      return;
    }
    // Stored before the show starts, so a video that then fails or is cancelled still opens a new
    // gap.
    store.SetValue(ShowInterstitialKey, QZTimeUtils::CurrentTimeMillis());
  }
  PlatformComponentBase::ShowAd(type, placeId, std::move(callBack), px, py);
}

void PlatformComponent::OnVideoAdReward(const std::string& text) {
  const QZAdData ad = QZModelBase::Create<QZAdData>(text);
  // These two reports come before the end result, so the flag and the callback stay in place.
  if (ad.mStatus == CallBackStatus::CALL_AD_SHOW || ad.mStatus == CallBackStatus::CALL_AD_CLICK) return;
  mIsShowingAd = false;  // whatever the advert type
  const auto found = mCallBacks.find("AD_" + ad.mPlaceId);
  if (found == mCallBacks.end()) return;
  // Moved out and erased before it runs, so the callback can start another advert and change the
  // map; a repeated end result finds no entry.
  ModelCallBack callBack = std::move(found->second);
  mCallBacks.erase(found);
  if (callBack) callBack(&ad);
}

void PlatformComponent::AdStatusListen(const std::string& text) { (void)QZModelBase::Create<QZAdData>(text); }

// ---- host services ----

// There is no game centre on the hosts this build runs on; an iOS host
// would report the sign-in through its own platform interface.
void PlatformComponent::LocalUserAuthenticate(std::function<void()> /*callBack*/) {
  if (Engine::Application::platform() != Engine::RuntimePlatform::IPhonePlayer) return;
  QZDebug::Log("game center Authentication failed");
}

}  // namespace QZ::Main
