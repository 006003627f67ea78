#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "game/platform/QZTalkingDataEventNames.h"
#include "game/startup/RunScopedInstance.h"
#include "runtime/core/RecordJson.h"

namespace QZ::Main {

// The analytics channel of the game. Events carry the player's user id and
// are mirrored, with the local red-packet total added, to the platform's
// event counter. Nothing is sent before the analytics SDK is initialised.
class QZTalkingDataManager : public RunScopedInstance<QZTalkingDataManager>, public QZTalkingDataEventNames {
 public:
  // Event parameters in insertion order. Values that are a 32-bit integer, a
  // text, a double or a float are sent; values of other types are dropped.
  using EventParams = std::vector<std::pair<std::string, std::any>>;

  static constexpr const char* TalkingData_customMethod = "TalkingData_customMethod";

  std::string UserId;
  bool IsInit = false;

  void InitSDKData();
  void OnEvent(const std::string& key, bool hadUserId, const EventParams& param = {});
  void OnBegin(const std::string& missionId);
  void OnCompleted(const std::string& missionId);
  void OnFailed(const std::string& missionId, const std::string& cause);
  void OnReward(double currencyAmount, const std::string& reason);
  void OnPurchase(const std::string& item, int itemNumber, double priceInVirtualCurrency);
  void OnUse(const std::string& item, int itemNumber);
  // Sent whenever the player has a login id, initialised or not.
  void UpdateProfile(bool isWx, int level, const std::string& gameServer);
  void UpdateLevel(int level);
  // The one-off event of a local red-packet total of a million.
  void StatHongBao();

  // Adds the parameters of the kinds analytics accepts to an event object.
  static void AddEventParams(Record::Json& eventData, const EventParams& param);

  // An event name format ("Level_{0}") filled with a number in a custom
  // pattern ("00": Level_05; "#0000": Stagepass0005).
  static std::string EventName(const char* format, int value, const char* pattern);

  // {"callBackName": name + "_" + local clock ticks, "executeName": name}.
  static Record::Json GetCallData(const std::string& callName);

 protected:
  QZTalkingDataManager() = default;

 private:
  void SendMission(const std::string& callName, Record::Json json);
};

}  // namespace QZ::Main
