#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/FormatArg.h"

namespace Framework {

// Composite formatting as the original platform's String.Format did it:
// "{index[,alignment][:format]}" items, "{{" and "}}" for braces. A positive
// alignment pads on the left, a negative one on the right (counted in
// characters). The culture is the current one unless one is given.
//
//   TextFormat::Format("{0}/{1}", 3, 10)             -> "3/10"
//   TextFormat::Format("{0:D2}:{1:D2}", 5, 7)        -> "05:07"
//   TextFormat::Format(CultureInfo::Get("id-ID"), "{0:N0}", 1234.5) -> "1.235"
//
// A malformed format string, an index past the arguments or a format that
// does not fit its value throws FormatException.
class TextFormat {
 public:
  template <typename... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(CultureInfo::Current(), format, list);
  }

  template <typename... Args>
  static std::string Format(const CultureInfo& culture, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(culture, format, list);
  }

  static std::string FormatList(const CultureInfo& culture, std::string_view format, std::span<const FormatArg> args);

  // The text of one value, as "{0:format}" would write it.
  static std::string ToString(const FormatArg& value, std::string_view format = {});
  static std::string ToString(const FormatArg& value, std::string_view format, const CultureInfo& culture);
};

}  // namespace Framework
