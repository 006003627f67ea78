/*
 * Turns game events and mission steps into JSON calls for the analytics bridge. OnEvent builds its
 * call with GetCallData and AddEventParams and then mirrors the event to the counter, while
 * mission, reward and item reports share SendMission. Both paths stay closed until InitSDKData
 * sets IsInit; the two profile updates depend on a login id instead.
 */
#include "game/platform/QZTalkingDataManager.h"

#include <cstdint>

#include "game/economy/AssetManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/PlatformCalls.h"
#include "game/platform/QZJsonCallData.h"
#include "runtime/util/QZString.h"
#include "runtime/clock/QZTimeUtils.h"
#include "framework/setting/SettingComponent.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

namespace {

const std::string& LoginId() { return PlayerManager::Instance().UserData().mLoginId; }

}  // namespace

// The pointer form of any_cast gives null on a type mismatch instead of throwing, and it matches
// exact types. A string literal (const char*) or a 64-bit integer therefore drops out silently, so
// callers wrap text in std::string.
void QZTalkingDataManager::AddEventParams(Record::Json& eventData, const EventParams& param) {
  for (const auto& [key, value] : param) {
    if (const auto* i = std::any_cast<int32_t>(&value)) {
      eventData[key] = *i;
    } else if (const auto* s = std::any_cast<std::string>(&value)) {
      eventData[key] = *s;
    } else if (const auto* d = std::any_cast<double>(&value)) {
      eventData[key] = *d;
    } else if (const auto* f = std::any_cast<float>(&value)) {
      eventData[key] = static_cast<double>(*f);
    }
  }
}

std::string QZTalkingDataManager::EventName(const char* format, int value, const char* pattern) {
  // The pattern is applied first: "00" builds "{0:00}", which turns 5 into "05", and that text
  // then replaces {0} in the format.
  return QZString::Format(format, QZString::Format(std::string("{0:") + pattern + "}", value));
}

Record::Json QZTalkingDataManager::GetCallData(const std::string& callName) { return QZJsonCallData::Creat(callName); }

void QZTalkingDataManager::InitSDKData() {
  PlatformCalls::CustomMethodByTransit(TalkingData_customMethod, GetCallData("initData"));
  // Set as soon as the call is handed over, without waiting for a reply.
  IsInit = true;
}

void QZTalkingDataManager::OnEvent(const std::string& key, bool hadUserId, const EventParams& param) {
  // Events that come too early are dropped, not queued.
  if (!IsInit) return;
  Record::Json json = GetCallData("onEvent");
  json["eventId"] = key;
  Record::Json eventData = Record::Json::object();
  // Written before the parameters, so a parameter named userId would replace it.
  if (hadUserId && !UserId.empty()) eventData["userId"] = UserId;
  AddEventParams(eventData, param);
  json["eventData"] = eventData;
  PlatformCalls::CustomMethodByTransit(TalkingData_customMethod, json);

  // json already holds its own copy of eventData, so this total reaches the counter but not the
  // analytics call.
  eventData[HongBaoAmount] = AssetManager::Instance().LocalHongBaoAllNum;
  PlatformCalls::OnFireBaseEventCount(key, eventData.dump());
}

void QZTalkingDataManager::SendMission(const std::string& callName, Record::Json json) {
  if (!IsInit) return;
  Record::Json call = GetCallData(callName);
  // Adds the caller's fields to the call; one named callBackName or executeName would overwrite
  // the generated value.
  call.update(json);
  PlatformCalls::CustomMethodByTransit(TalkingData_customMethod, call);
}

void QZTalkingDataManager::OnBegin(const std::string& missionId) { SendMission("onBegin", {{"missionId", missionId}}); }

void QZTalkingDataManager::OnCompleted(const std::string& missionId) {
  SendMission("onCompleted", {{"missionId", missionId}});
}

void QZTalkingDataManager::OnFailed(const std::string& missionId, const std::string& cause) {
  SendMission("onFailed", {{"missionId", missionId}, {"cause", cause}});
}

void QZTalkingDataManager::OnReward(double currencyAmount, const std::string& reason) {
  SendMission("onReward", {{"currencyAmount", currencyAmount}, {"reason", reason}});
}

void QZTalkingDataManager::OnPurchase(const std::string& item, int itemNumber, double priceInVirtualCurrency) {
  SendMission("onPurchase",
              {{"item", item}, {"itemNumber", itemNumber}, {"priceInVirtualCurrency", priceInVirtualCurrency}});
}

void QZTalkingDataManager::OnUse(const std::string& item, int itemNumber) {
  SendMission("onUse", {{"item", item}, {"itemNumber", itemNumber}});
}

void QZTalkingDataManager::UpdateProfile(bool isWx, int level, const std::string& gameServer) {
  const std::string& loginId = LoginId();
  if (loginId.empty()) return;
  Record::Json json = GetCallData("updateProfile");
  json["profileId"] = loginId;
  json["profileType"] = isWx ? 6 : 0;
  json["level"] = level;
  json["gameServer"] = gameServer;
  json["profileName"] = PlayerManager::Instance().UserData().mName;
  PlatformCalls::CustomMethod(TalkingData_customMethod, json.dump());
}

void QZTalkingDataManager::UpdateLevel(int level) {
  const std::string& loginId = LoginId();
  if (loginId.empty()) return;
  Record::Json json = GetCallData("updateProfile");
  json["profileId"] = loginId;
  json["level"] = level;
  json["profileType"] = -1;
  PlatformCalls::CustomMethod(TalkingData_customMethod, json.dump());
}

void QZTalkingDataManager::StatHongBao() {
  Framework::SettingComponent* setting = GameEntryBase::Setting();
  if (setting != nullptr && setting->GetBool("StatHongBao", false)) return;
  const GMUserData& user = PlayerManager::Instance().UserData();
  // Whole 24-hour spans since creation, not calendar days: 36 hours are 129,600,000 ms and give 1.
  const int64_t days = (QZTimeUtils::CurrentTimeMillis() - user.mCreateTime) / 86'400'000;
  // The numbers go out as text because AddEventParams drops 64-bit integers such as days. The
  // red-packet total isn't compared here, so the caller picks the moment.
  OnEvent(LV_1000k, true,
          {{"userLevel", std::string("UL:") + std::to_string(user.mPlayerLevel)},
           {"day", std::to_string(days)},
           {"createTime", std::to_string(user.mCreateTime)}});
  if (setting != nullptr) setting->SetBool("StatHongBao", true);
}

}  // namespace QZ::Main
