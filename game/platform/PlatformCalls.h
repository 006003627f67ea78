#pragma once

#include <functional>
#include <string>

#include "runtime/core/RecordJson.h"

namespace QZ::Main {

// The route of the SDK wrappers (analytics, attribution, adverts, crash
// reports) to the platform component. Without a platform component (a run
// without the game entry) each call is written to the developer log, with
// personal values masked, and goes no further.
class PlatformCalls {
 public:
  using TextCallBack = std::function<void(const std::string&)>;

  // A call through the platform component's transit, never on the local account.
  static void CustomMethodByTransit(const std::string& sdkKey, const Record::Json& call, TextCallBack callback = nullptr);
  // A direct call to the host, past the transit.
  static void CustomMethod(const std::string& sdkKey, const std::string& json);
  // The host's event counter.
  static void OnFireBaseEventCount(const std::string& key, const std::string& eventDataJson);
};

}  // namespace QZ::Main
