#pragma once

#include <string>

namespace QZ::Main {

// The route of the analytics and SDK wrappers to the host platform's custom
// calls. The game's platform component (registered as GameEntry.Platform)
// takes these calls once the platform bridge is part of the build; until
// then each call is written to the developer log, with personal values
// masked, and goes no further.
class PlatformCalls {
 public:
  // A custom call through the platform component's transit (no answer).
  static void CustomMethodByTransit(const std::string& sdkKey, const std::string& json);
  // A direct custom call (no answer).
  static void CustomMethod(const std::string& sdkKey, const std::string& json);
  // The platform's event counter.
  static void OnFireBaseEventCount(const std::string& key, const std::string& eventDataJson);
};

}  // namespace QZ::Main
