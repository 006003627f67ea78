#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Framework {

struct CultureInfo;

// Text of one number by a standard format (D, E, F, G, N, P, R, X with an
// optional digit count; empty is G) or a custom one ("0.00", "#,##0",
// "#0000", sections split by ";", "%" and "‰", quoted text, \x), as the
// original platform wrote them:
// - float and double take their digits from one rounding of the binary
//   value to 15 (double) or 7 (float) significant digits (17 or 9 for G
//   above that count and E above one less); only R keeps the shortest
//   round-trip digits. G without a count switches to the exponent form
//   above 15 (float: 7) integer digits and below 1E-04;
// - every form then rounds half away from zero on those digits;
// - a number that rounds to zero is written without a sign.
// Throws FormatException for an unknown standard letter, D or X on a floating
// value, or a digit count above 999.
class NumberFormat {
 public:
  // `byteWidth` (1, 2, 4 or 8) sets the two's-complement pattern that X
  // writes for a negative value.
  static std::string FormatSigned(int64_t value, int byteWidth, std::string_view format, const CultureInfo& culture);
  static std::string FormatUnsigned(uint64_t value, std::string_view format, const CultureInfo& culture);
  static std::string FormatDouble(double value, std::string_view format, const CultureInfo& culture);
  static std::string FormatSingle(float value, std::string_view format, const CultureInfo& culture);
};

}  // namespace Framework
