#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "game/startup/RunScopedInstance.h"
#include "runtime/core/RecordJson.h"

namespace QZ::Main {

// The analytics channel of the game. Events carry the player's user id and
// are mirrored, with the local red-packet total added, to the platform's
// event counter. Nothing is sent before the analytics SDK is initialised.
class QZTalkingDataManager : public RunScopedInstance<QZTalkingDataManager> {
 public:
  // Event parameters in insertion order. Values that are a 32-bit integer, a
  // text, a double or a float are sent; values of other types are dropped.
  using EventParams = std::vector<std::pair<std::string, std::any>>;

  static constexpr const char* TalkingData_customMethod = "TalkingData_customMethod";

  // Event names the match and profile code send.
  static constexpr const char* UserRegionInfo = "UserRegionInfo";
  static constexpr const char* DayCount_Lv50 = "DayCount_Lv50";
  static constexpr const char* HongBaoAmount = "HongBaoAmount";
  static constexpr const char* LV_1000k = "LV_1000k";
  static constexpr const char* jiliAdCount = "jiliAdCount";
  static constexpr const char* chapinAdCount = "chapinAdCount";
  static constexpr const char* jiliAdSuccessfulCount = "jiliAdSuccessfulCount";
  static constexpr const char* chapinAdSuccessfulCount = "chapinAdSuccessfulCount";
  static constexpr const char* StagepassX = "Stagepass{0}";
  static constexpr const char* Level_X = "Level_{0}";
  static constexpr const char* JiliDay_X = "JiliDay_{0}";
  static constexpr const char* ChapinDay_X = "ChapinDay_{0}";
  static constexpr const char* GameBeingDay_X = "GameBeingDay_{0}";
  static constexpr const char* GameFinishDay_X = "GameFinishDay_{0}";
  static constexpr const char* GameEndDay_X = "GameEndDay_{0}";
  static constexpr const char* LuckyWheel_DayX = "LuckyWheel_Day{0}";

  std::string UserId;
  bool IsInit = false;

  void InitSDKData();
  void OnEvent(const std::string& key, bool hadUserId, const EventParams& param = {});
  void OnBegin(const std::string& missionId);
  void OnCompleted(const std::string& missionId);
  void OnFailed(const std::string& missionId, const std::string& cause);
  void OnReward(double currencyAmount, const std::string& reason);
  // Sent whenever the player has a login id, initialised or not.
  void UpdateProfile(bool isWx, int level, const std::string& gameServer);
  void UpdateLevel(int level);
  // The one-off event of a local red-packet total of a million.
  void StatHongBao();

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
