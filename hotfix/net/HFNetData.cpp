#include "hotfix/net/HFNetData.h"

#include "engine/platform/Application.h"
#include "framework/utility/JsonHelper.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/platform/PlatformComponentBase.h"

namespace QZ::Hotfix {

namespace {
std::string Quoted(const std::string& value) { return Framework::JsonHelper::Dump(Framework::Json(value)); }
}  // namespace

HFNetData::HFNetData(std::string command, CallBack callBackFc, bool queue, bool asyn)
    : Command(std::move(command)),
      CallBackFc(std::move(callBackFc)),
      Queue(queue),
      Asyn(asyn),
      Time(QZTimeUtils::CurrentTimeMillis()),
      Index(_currentIndex++) {
  if (PlatformComponentBase* platform = GameEntryBase::Platform()) ChannelId = platform->GetChannel();
}

// The envelope members, in order: mCommand, mTimestamp (the request number),
// mChannelId, mData (the payload, bare), mDeviceId, mPlayerId, mAreaId (as
// text), mVersion, mGameId (a bare number).
std::string HFNetData::Serialize() {
  if (!SerializedStr.empty()) return SerializedStr;
  std::string result;
  if (!Queue) {
    const std::string payload = RequestData ? RequestData() : "{}";
    if (ThirdPartyUrl) {
      result = payload;
    } else {
      const QZConfigComponent* config = GameEntryBase::QZConfig();
      result = "{\"mCommand\":" + Quoted(Command) + ",\"mTimestamp\":" + Quoted(std::to_string(Index)) +
               ",\"mChannelId\":" + Quoted(ChannelId) + ",\"mData\":" + payload +
               ",\"mDeviceId\":" + Quoted(config ? config->DeviceUniqueIdentifier() : std::string()) +
               ",\"mPlayerId\":" + Quoted(PlayerId) + ",\"mAreaId\":" + Quoted(std::to_string(AreaId)) +
               ",\"mVersion\":" + Quoted(Engine::Application::version()) +
               ",\"mGameId\":" + std::to_string(config ? config->GameId : 0) + "}";
    }
  }
  Time = QZTimeUtils::CurrentTimeMillis();
  return result;
}

}  // namespace QZ::Hotfix
