#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Framework {

struct CultureInfo;

// Strict number and bool reading: the whole text must be the value, with
// optional white space around it and an optional leading sign. Nothing is
// thrown; a text that is not a value gives no value.
// - integers: decimal digits only, and they must fit the type;
// - float and double: digits with an optional decimal point, group
//   separators in the integer part, an optional exponent, and the culture's
//   NaN and infinity symbols (also "NaN", "Infinity", "-Infinity" in any case);
//   a value too large to hold reads as infinity, as the original platform did;
// - bool: "True" or "False" in any case.
// Without a culture the invariant one is used ("." decimal point, ","
// grouping); the culture forms read the given culture's separators and signs.
class NumberParse {
 public:
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<int64_t> ParseInt64(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);

  static std::optional<int32_t> ParseInt(std::string_view text, const CultureInfo& culture);
  static std::optional<int64_t> ParseInt64(std::string_view text, const CultureInfo& culture);
  static std::optional<float> ParseFloat(std::string_view text, const CultureInfo& culture);
  static std::optional<double> ParseDouble(std::string_view text, const CultureInfo& culture);
};

}  // namespace Framework
