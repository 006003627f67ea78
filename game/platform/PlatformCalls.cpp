/*
 * Passes the SDK wrappers' calls to the current PlatformComponent. It is looked up on each call
 * and not kept, so a component registered later is picked up by the next call.
 */
#include "game/platform/PlatformCalls.h"

#include "game/platform/PlatformComponent.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

void PlatformCalls::CustomMethodByTransit(const std::string& sdkKey, const Record::Json& call, TextCallBack callback) {
  if (PlatformComponent* platform = PlatformComponent::Current()) {
    // The component takes the record first and the key second; false asks for the host, though
    // inside the editor the component still answers locally.
    platform->CustomMethodByTransit(call, sdkKey, false, std::move(callback));
    return;
  }
  // The callback is dropped uncalled here.
  QZDebug::Log("Platform transit " + sdkKey + " " + LogRedactor::RedactJson(call.dump()));
}

void PlatformCalls::CustomMethod(const std::string& sdkKey, const std::string& json) {
  if (PlatformComponent* platform = PlatformComponent::Current()) {
    platform->CustomMethod(sdkKey, json);
    return;
  }
  QZDebug::Log("Platform call " + sdkKey + " " + LogRedactor::RedactJson(json));
}

void PlatformCalls::OnFireBaseEventCount(const std::string& key, const std::string& eventDataJson) {
  if (PlatformComponent* platform = PlatformComponent::Current()) {
    platform->OnFireBaseEventCount(key, eventDataJson);
    return;
  }
  QZDebug::Log("Platform event count " + key + " " + LogRedactor::RedactJson(eventDataJson));
}

}  // namespace QZ::Main
