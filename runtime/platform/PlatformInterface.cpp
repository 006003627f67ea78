#include "runtime/platform/PlatformInterface.h"

#include "engine/timer/Timer.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/core/QZModelBase.h"
#include "runtime/platform/NetLoginData.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/platform/QZAdData.h"
#include "runtime/platform/QZPayData.h"

namespace QZ {

namespace {

// How long a simulated advert takes to answer, in real seconds.
constexpr float kSimulatedAdDelay = 0.01f;

}  // namespace

std::string PlatformInterface::GetChannel() {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  return config ? config->ChannelName : std::string();
}

void PlatformInterface::Login(int /*type*/) {
  PlatformComponentBase* component = GameEntryBase::Platform();
  if (!component) return;
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  const NetLoginData login(config ? config->DeviceUniqueIdentifier() : std::string(), "");
  component->LoginData(QZModelBase::Serialization(login));
}

void PlatformInterface::ShowAd(AdsType type, const std::string& placeId, int /*px*/, int /*py*/) {
  Engine::Timer::Once(
      kSimulatedAdDelay,
      [type, placeId] {
        PlatformComponentBase* component = GameEntryBase::Platform();
        if (!component) return;
        QZAdData ad;
        ad.mType = type;
        ad.mStatus = CallBackStatus::CALL_SUCCESS;
        ad.mPlaceId = placeId;
        const std::string text = QZModelBase::Serialization2(ad);
        component->AdStatusListen(text);
        component->OnVideoAdReward(text);
      },
      nullptr, Engine::TimerClock::Real);
}

void PlatformInterface::ToPay(int payId, QZPayType payType) {
  PlatformComponentBase* component = GameEntryBase::Platform();
  if (!component) return;
  QZPayData pay;
  pay.mPayId = payId;
  pay.mPayType = payType;
  pay.mStatus = CallBackStatus::CALL_SUCCESS;
  component->PaymentReturnData(QZModelBase::Serialization2(pay));
}

void PlatformInterface::CheckSubscribse(const std::string& /*text*/) {
  if (PlatformComponentBase* component = GameEntryBase::Platform()) component->RefreshSubscribeData("0");
}

}  // namespace QZ
