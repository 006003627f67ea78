#include "game/platform/PlatformCalls.h"

#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

void PlatformCalls::CustomMethodByTransit(const std::string& sdkKey, const std::string& json) {
  QZDebug::Log("Platform transit " + sdkKey + " " + LogRedactor::RedactJson(json));
}

void PlatformCalls::CustomMethod(const std::string& sdkKey, const std::string& json) {
  QZDebug::Log("Platform call " + sdkKey + " " + LogRedactor::RedactJson(json));
}

void PlatformCalls::OnFireBaseEventCount(const std::string& key, const std::string& eventDataJson) {
  QZDebug::Log("Platform event count " + key + " " + LogRedactor::RedactJson(eventDataJson));
}

}  // namespace QZ::Main
