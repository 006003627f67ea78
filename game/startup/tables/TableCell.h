#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace QZ::Main {

// The cells of a text table row and the rules of each value type. Every
// number is read the same way whatever the device culture ("." is the
// decimal point), so a table reads alike on every phone. A cell that breaks
// its rule throws TableFormatError.
class TableCell {
 public:
  // The row cut at every tab (empty columns kept), each column stripped of
  // every double quote at its start and at its end.
  static std::vector<std::string_view> SplitColumns(std::string_view line);

  // Optional white space at both ends, an optional leading sign, digits; fits 32 bits.
  static int32_t ParseInt(std::string_view cell);
  // As ParseInt, with an optional decimal point, "," digit grouping and an exponent.
  static float ParseFloat(std::string_view cell);
  static double ParseDouble(std::string_view cell);
  // "True" or "False" in any letter case, with optional white space around.
  static bool ParseBool(std::string_view cell);

  // An array cell cut at every "," and every "|"; empty pieces are kept.
  static std::vector<std::string_view> SplitArray(std::string_view cell);
  // Array elements: white space around, a sign before or after the digits;
  // an int may end in a decimal point and zeros, a float has "." and no exponent.
  static int32_t ParseIntElement(std::string_view piece);
  static float ParseFloatElement(std::string_view piece);
};

}  // namespace QZ::Main
