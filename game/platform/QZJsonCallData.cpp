/*
 * Builds the head that names a platform call.
 */
#include "game/platform/QZJsonCallData.h"

#include <algorithm>
#include <cstdint>

#include "game/platform/DeviceClock.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

Record::Json QZJsonCallData::Creat(const std::string& callName) {
  static int64_t lastTicks = 0;
  // With lastTicks 500, a clock reading of 500 or 480 both give 501, so setting the clock back
  // repeats no name.
  lastTicks = std::max(DeviceClock::LocalTicks(), lastTicks + 1);
  Record::Json call = Record::Json::object();
  call["callBackName"] = QZString::Format("{0}_{1}", callName, lastTicks);
  call["executeName"] = callName;
  return call;
}

}  // namespace QZ::Main
