#pragma once

// Shared by the sources of LocalSDKManger only.

#include <stdexcept>

#include "engine/platform/Random.h"

namespace QZ::Main {

// Ends the local call in progress without a reply (no strategy id, a table
// without a value for the strategy, a call field that is not a number).
class LocalPlatformStop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A uniform draw in [0, 1).
inline double UnitDraw() {
  constexpr int kSteps = 1 << 24;
  return static_cast<double>(Engine::Random::Range(0, kSteps)) / kSteps;
}

// The single-precision 0.1 widened to double: the scale of the random prize
// share, of the advert eCPM draw and of the piggy-bank feed.
constexpr double kWidenedTenth = 0.10000000149011612;

}  // namespace QZ::Main
