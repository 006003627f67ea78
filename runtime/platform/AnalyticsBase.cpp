#include "runtime/platform/AnalyticsBase.h"

#include <utility>

#include "engine/core/Debug.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ {

template <class Fill>
void AnalyticsBase::SendPooled(const std::string& eventName, Fill fill) {
  PlatformComponentBase* platform = GameEntryBase::Platform();
  ParamMap map = platform != nullptr ? platform->ParamDic() : ParamMap{};
  fill(map);
  SendEvent(eventName, &map);
  if (platform != nullptr) platform->RecycleDic(std::move(map));
}

std::string AnalyticsBase::EventIdToName(int id) { return "Event" + std::to_string(id); }

void AnalyticsBase::SendEvent(int id) { SendEvent(EventIdToName(id), nullptr); }

void AnalyticsBase::SendEvent(const std::string& eventName, const ParamMap* param) {
  PlatformComponentBase* platform = GameEntryBase::Platform();
  if (platform == nullptr) {
    Engine::Debug::LogWarning("AnalyticsBase: no platform component for the event " + eventName);
    return;
  }
  if (param != nullptr) {
    platform->SendEvent(eventName, *param);
  } else {
    platform->SendEvent(eventName);
  }
}

void AnalyticsBase::SendEvent(int id, const std::string& key, const std::string& value) {
  SendEvent(EventIdToName(id), key, value);
}

void AnalyticsBase::SendEvent(const std::string& eventName, const std::string& key, const std::string& value) {
  SendPooled(eventName, [&](ParamMap& map) { map[key] = value; });
}

void AnalyticsBase::LevelStart(const std::string& levelName) { SendEvent("level_start", "level_name", levelName); }

void AnalyticsBase::LevelEnd(const std::string& levelName) { LevelEnd(levelName, 0, true); }

void AnalyticsBase::LevelEnd(const std::string& levelName, int64_t time, bool success) {
  SendPooled("level_end", [&](ParamMap& map) {
    map["level_name"] = levelName;
    if (success) map["success_bool"] = "True";
    if (time != 0) map["qz_time_long"] = std::to_string(time);
  });
}

void AnalyticsBase::DimensionName(const std::string& eventName, const std::string& name) {
  SendEvent(eventName, "qz_name", name);
}

void AnalyticsBase::DimensionTime(const std::string& eventName, const std::string& time) {
  SendEvent(eventName, "qz_time", time);
}

}  // namespace QZ
