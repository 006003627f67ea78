#pragma once

#include <string>
#include <string_view>

namespace Framework {

struct CultureInfo;
class TimeSpan;

// Text of a time span by a standard format ("c", "t", "T", "g", "G"; empty is
// "c") or a custom one: d..dddddddd days, h/hh hours of the day, m/mm, s/ss,
// f..fffffff and F..FFFFFFF second fractions, 'quoted' text, \x for one
// character, %x for a one-letter custom format. Every other character is an
// error, so ":" must be written "\:". Custom forms show the magnitude only.
class TimeSpanFormat {
 public:
  // Throws FormatException for a malformed format.
  static std::string Format(const TimeSpan& value, std::string_view format, const CultureInfo& culture);
};

}  // namespace Framework
