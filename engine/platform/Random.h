#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

// Where the engine's random draws take their bits from. The engine uses its
// own seeded generator; a test may plug in a source that returns chosen bits
// to check how draws map onto ranges.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual uint32_t NextBits() = 0;
};

// The one random generator of the engine (a Mersenne twister).
//
// Seeding: at process start the generator is seeded from the device's entropy,
// so unseeded runs differ. InitState (the program's --seed, the test fixture's
// fixed seed) makes every later draw repeatable. Starting the frame loop again
// does not touch it: a run is only deterministic when it was seeded.
class Random {
 public:
  static void InitState(uint32_t seed);

  // A value in [0, 1], both ends included.
  static float value();
  // A value between a and b, both ends included (also when b < a).
  static float Range(float a, float b);
  // A value from a included to b excluded; a when b <= a.
  static int Range(int a, int b);
  // A point inside the circle of radius 1 (its edge included).
  static Vector2 insideUnitCircle();

  // --- Control for tests ---
  // Draws take their bits from `source`; nullptr returns to the generator.
  static void SetSource(std::shared_ptr<RandomSource> source);
  // The next draws return these results, one per draw (insideUnitCircle takes
  // two: x then y), before anything is drawn from the source. A result that
  // the draw's range cannot give is logged as an error and clamped into it.
  static void ForceNext(const std::vector<double>& results);
  static int forcedRemaining();
  // Back to the engine generator seeded with `seed`, nothing forced.
  static void Reset(uint32_t seed);
};

}  // namespace Engine
