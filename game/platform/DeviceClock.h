#pragma once

#include <cstdint>
#include <string>

namespace QZ::Main {

// The device's local wall clock (the engine's UTC now in the device's time
// zone), as the platform's call names and withdraw records use it.
class DeviceClock {
 public:
  // 100-nanosecond ticks since 0001-01-01 00:00 local time.
  static int64_t LocalTicks();
  // "yyyy-MM-dd HH:mm:ss" local time.
  static std::string LocalTimeText();
};

}  // namespace QZ::Main
