#pragma once

#include <cstdint>
#include <string>

namespace QZ::Main {

// "hh:mm:ss" of a span of game-clock ticks, as the side games' countdowns
// show it (a negative span shows as zero).
std::string HoursMinutesSeconds(int64_t ticks);

}  // namespace QZ::Main
