#pragma once

#include <functional>
#include <string>

#include "runtime/core/RecordJson.h"
#include "runtime/platform/PlatformComponentBase.h"

namespace QZ::Main {

// The game's platform component: routes every platform call either to the
// host (the Android side on a phone) or, for calls on the local account and
// for every call inside the editor, to the local reward platform 0.1 s
// later; guards advert requests and receives their results.
//
// Every call with a callback is answered: a call that gets no reply within
// kReplyTimeOut is answered with a failure reply (code kTimeOutCode).
class PlatformComponent : public PlatformComponentBase {
 public:
  static constexpr float kLocalDelay = 0.1f;
  static constexpr float kReplyTimeOut = 30.0f;
  static constexpr int kTimeOutCode = -404;
  // Shortest gap between two full-screen videos, in milliseconds.
  static constexpr int64_t kFullScreenVideoGap = 60'000;
  static constexpr const char* ShowInterstitialKey = "ShowInterstitial";

  // The component registered as GameEntry.Platform, when it is this kind.
  static PlatformComponent* Current();

  // ---- platform calls ----
  void CustomMethodByTransit(const Record::Json& call, const std::string& key, bool gotoLocal, TextCallBack callback);
  std::string CustomMethodByTransitString(const Record::Json& call, const std::string& key, bool gotoLocal);
  // The host's event counter (after each analytics event).
  void OnFireBaseEventCount(const std::string& eventId, const std::string& eventData);

  // ---- adverts ----
  void ShowAd(AdsType type, const std::string& placeId, ModelCallBack callBack, int px = 0, int py = 0) override;
  void OnVideoAdReward(const std::string& text) override;
  void AdStatusListen(const std::string& text) override;
  void AdStatusListenByJson(const std::string& /*text*/) {}
  const std::string& TestPlaceId() const { return mTestPlaceId; }

  // ---- host services without a use here ----
  void LocalUserAuthenticate(std::function<void()> callBack) override;
  void GetMyScore(const std::string& /*boardId*/, std::function<void(int64_t)> /*callBack*/) override {}
  void ToPay(int /*id*/, ModelCallBack /*callBack*/) override {}
  using PlatformComponentBase::ToPay;

 private:
  void SendLocal(const std::string& text, TextCallBack callback);
  // The callback answered once: by the reply, or by a failure at time-out.
  TextCallBack WithTimeOut(const std::string& callBackName, bool local, TextCallBack callback);

  std::string mTestPlaceId;
};

}  // namespace QZ::Main
