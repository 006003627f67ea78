#pragma once

#include <string>
#include <string_view>

namespace Framework {

struct CultureInfo;
struct DecimalDigits;

// The custom numeric forms: "0" and "#" digit places, "." decimal point, ","
// grouping (or, right before the point, division by 1000), "%" and "‰",
// 'quoted' and "quoted" text, \x for one character, and up to three sections
// split by ";" (positive; negative without sign; zero). Other characters are
// copied. An exponent part is not supported: "E" is copied as text.
class CustomNumberFormat {
 public:
  static std::string Format(DecimalDigits number, std::string_view format, const CultureInfo& culture);
};

}  // namespace Framework
