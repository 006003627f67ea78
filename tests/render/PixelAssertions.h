#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/math/Color.h"

namespace Testing {

// Whether a pixel read back from a device is within `tolerance` levels of
// the expected colour on every channel; the failure shows both colours.
inline testing::AssertionResult Near(Engine::Color32 actual, Engine::Color32 expected, int tolerance) {
  const auto off = [&](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    return testing::AssertionFailure() << "got (" << int{actual.r} << "," << int{actual.g} << "," << int{actual.b}
                                       << "," << int{actual.a} << ") expected (" << int{expected.r} << ","
                                       << int{expected.g} << "," << int{expected.b} << "," << int{expected.a} << ")";
  }
  return testing::AssertionSuccess();
}

}  // namespace Testing
