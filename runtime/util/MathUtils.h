#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace QZ {

// Big-number texts with unit letters ("1,234K", "1.5M"), cent amounts and
// small list helpers.
//
// Units go by powers of 1000: "K" for 10^3 up to "S" for 10^27, then two
// letters "aa", "ab", ... for 10^30, 10^33, ...
class MathUtils {
 public:
  static constexpr std::array<const char*, 9> m_showUnit{"K", "M", "B", "T", "P", "E", "Z", "Y", "S"};
  static constexpr std::array<char, 26> m_showUnit1{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                                                    'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

  static int GetRandNumber(int iMin, int iMax);  // [iMin, iMax)

  // A whole number with `mark` every three digits, cut after `digit` groups
  // and followed by the unit of what was cut: 1234567 gives "1,234K",
  // 123456789012 gives "123,456M". Texts shorter than four characters come
  // back unchanged; exponent forms ("1.5E+20") are expanded first. A text
  // that is not a whole number comes back unchanged (logged).
  static std::string GetFormattedData(std::string_view value, int digit = 2, std::string_view mark = ",");
  // The whole part of the number, as above.
  static std::string GetFormattedData(double value, int digit = 2, std::string_view mark = ",");

  // The plain digits of the number's whole part (exponent expanded).
  static std::string ScientificNotation(double value);
  // Expands "1.2345E+20" into "123450000000000000000"; a text without
  // exponent gives its digits before ".".
  static std::string ScientificNotationByString(std::string_view value);
  // The number of the text, or of a text ending in a unit letter ("2.5K"
  // is 2500); not-a-number otherwise.
  static double ScientificNotation(std::string_view value);
  static double UnitToDouble(std::string_view valueStr);

  // 999 gives "999", 1000 "1K", 1500 "1.5K", 1234567 "1.2M": the number in
  // units of the largest power of 1000 below it, with `digit` decimals (1,
  // 2 or 3) when it has a fraction. Shown in the current culture.
  static std::string DoubleToUnit(double value, int digit = 1);
  // The text read as a single-precision number (invariant form), as above;
  // a text that is not a number comes back unchanged (logged).
  static std::string StringToUnit(std::string_view value, int digit = 1);

  // The largest / smallest element; an empty list is logged and gives 0
  // (GetMinValue: `defaultMinValue`).
  static int GetMaxValue(std::span<const int> values);
  static int GetMinValue(std::span<const int> values, int defaultMinValue = 0);

  static double CentToDollar(int64_t cent);
  // "1.05" for 105 cents, "0.07" for 7, "1" for 100: exact two-decimal
  // amounts in the current culture's default number text.
  static std::string CentToDollarString(int64_t cent);

  static float Distance(const Engine::Vector3& p1, const Engine::Vector3& p2);
  static float Distance(const std::vector<Engine::Vector3>& points);

  // The unit text for a power of 1000 (index 0 is "K"); empty below 0 or
  // beyond the two-letter units.
  static std::string UnitAt(int index);
};

}  // namespace QZ
