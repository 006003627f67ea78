/*
 * Turns a tick span into clock text, so 3,725 seconds give 01:02:05; hours run on past 24 without
 * wrapping.
 */
#include "game/lobby/SideGameClock.h"

#include <algorithm>

#include "runtime/clock/DateTime.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

std::string HoursMinutesSeconds(int64_t ticks) {
  const int64_t seconds = std::max<int64_t>(0, ticks / DateTime::TicksPerSecond);
  return QZString::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace QZ::Main
