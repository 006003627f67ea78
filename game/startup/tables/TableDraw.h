#pragma once

#include <vector>

namespace QZ::Main {

// The weighted draw of the table readers: a number r between 0 and 1 (both
// included) against the weights in table order; the first position whose
// running sum is at least r is taken. Weights need not add up to 1: a draw
// above the last running sum takes nothing, which some readers rely on
// (an emoji choice list whose chances add up to less than 1 shows nothing
// the rest of the time).
class TableDraw {
 public:
  // The position drawn by r, or -1 when r is above the last running sum.
  static int Pick(const std::vector<float>& weights, float r);
  // Pick with r drawn from the engine's generator.
  static int Draw(const std::vector<float>& weights);
};

}  // namespace QZ::Main
