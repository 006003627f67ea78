#pragma once

#include <string>

#include "runtime/core/RecordJson.h"

namespace QZ::Main {

// The head of every platform call.
class QZJsonCallData {
 public:
  // {"callBackName": "{name}_{ticks}", "executeName": name}. The ticks are
  // the device's local clock; a call built in the same tick as the one
  // before takes the next tick, so every call name stays unique.
  static Record::Json Creat(const std::string& callName);
};

}  // namespace QZ::Main
