/*
 * Builds local time as .NET-style ticks from the engine's UTC clock plus the device's zone offset.
 */
#include "game/platform/DeviceClock.h"

#include <chrono>
#include <ctime>

#include "engine/time/Loop.h"
#include "runtime/clock/DateTime.h"

namespace QZ::Main {

int64_t DeviceClock::LocalTicks() {
  using namespace std::chrono;
  const auto now = Engine::Loop::timeSource().UtcNow();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int64_t utcTicks = duration_cast<microseconds>(now.time_since_epoch()).count() * 10;
  // The offset is in seconds: at UTC+8 it is 28800, which adds 288,000,000,000 ticks at 10,000,000
  // per second.
  return DateTime::UnixEpochTicks + utcTicks + static_cast<int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

std::string DeviceClock::LocalTimeText() { return DateTime(LocalTicks()).ToString(false); }

}  // namespace QZ::Main
