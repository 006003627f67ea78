#include "runtime/net/NetData.h"

#include "engine/platform/Application.h"
#include "framework/utility/JsonHelper.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/core/EngineRun.h"
#include "runtime/platform/PlatformComponentBase.h"

namespace QZ {

namespace {

int& CurrentIndex() {
  static int index = 1;
  static const bool registered = [] {
    OnNewEngineRun([] { index = 1; });
    return true;
  }();
  (void)registered;
  return index;
}

// A JSON string literal of the value. The identifiers, versions and
// commands the game sends need no escaping, so their bytes are unchanged;
// anything else still gives a valid envelope.
std::string Quoted(const std::string& value) { return Framework::JsonHelper::Dump(Framework::Json(value)); }

}  // namespace

NetData::NetData(std::string command, CallBack callBackFc, bool queue, bool asyn, bool isToJson)
    : Command(std::move(command)),
      CallBackFc(std::move(callBackFc)),
      Queue(queue),
      Asyn(asyn),
      Time(QZTimeUtils::CurrentTimeMillis()),
      IsToJson(isToJson),
      Index(CurrentIndex()++) {
  if (PlatformComponentBase* platform = GameEntryBase::Platform()) ChannelId = platform->GetChannel();
}

void NetData::ResetIndex() { CurrentIndex() = 1; }

std::string NetData::PayloadText() const {
  if (!payloadJson_) return IsToJson ? "{}" : "";
  return payloadJson_();
}

// The envelope is one JSON object with nine members in this order and no
// whitespace: mCommand, mTimestamp (the running number, as text),
// mChannelId, mData (the payload JSON, bare), mDeviceId, mPlayerId,
// mAreaId (as text), mVersion and mGameId (a bare number).
std::string NetData::Serialize() {
  if (!SerializedStr.empty()) return SerializedStr;
  std::string result;
  if (!Queue) {
    const std::string payload = PayloadText();
    if (ThirdPartyUrl) {
      result = payload;
    } else {
      const QZConfigComponent* config = GameEntryBase::QZConfig();
      const int gameId = GameId != 0 ? GameId : (config ? config->GameId : 0);
      const std::string deviceId = config ? config->DeviceUniqueIdentifier() : std::string();
      result = "{\"mCommand\":" + Quoted(Command) + ",\"mTimestamp\":" + Quoted(std::to_string(Index)) +
               ",\"mChannelId\":" + Quoted(ChannelId) + ",\"mData\":" + payload + ",\"mDeviceId\":" + Quoted(deviceId) +
               ",\"mPlayerId\":" + Quoted(PlayerId) + ",\"mAreaId\":" + Quoted(std::to_string(AreaId)) +
               ",\"mVersion\":" + Quoted(Engine::Application::version()) + ",\"mGameId\":" + std::to_string(gameId) +
               "}";
    }
  }
  Time = QZTimeUtils::CurrentTimeMillis();
  return result;
}

}  // namespace QZ
