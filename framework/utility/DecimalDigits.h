#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Framework {

// A number as its decimal digits: value = 0.digits × 10^scale. The digits have
// no leading or trailing zeros; zero has no digits, scale 0 and no sign.
struct DecimalDigits {
  std::string digits;
  int scale = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
  // The digit at `index` counted from the first significant one; '0' outside.
  char DigitAt(int index) const;

  static DecimalDigits FromInteger(uint64_t magnitude, bool negative);
  // Shortest round-trip digits when `significant` is negative, otherwise the
  // exactly rounded first `significant` digits of the binary value.
  static DecimalDigits FromDouble(double value, int significant = -1);
  static DecimalDigits FromSingle(float value, int significant = -1);

  // Keeps the first `count` digits, rounding half away from zero on the digit
  // after them (a count of 0 or less keeps only what rounds up to a unit).
  void RoundTo(int count);
  // Moves the decimal point: ×10^places.
  void Shift(int places);
};

// Where grouping puts separators in a run of `total` integer digits:
// result[r] is true when a separator follows the digit that has r digits to
// its right. `sizes` as in CultureInfo::NumberGroupSizes.
std::vector<bool> GroupBoundaries(int total, const std::vector<int>& sizes);

}  // namespace Framework
