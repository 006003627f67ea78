#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/utility/TimeSpan.h"

namespace Framework {

struct CultureInfo;

// One argument of a composite format, keeping the type the text depends on:
// the width of an integer (for "X" of negative values), single or double
// precision, text, bool ("True"/"False"), a character, a time span, or
// nothing (written as the empty text). Text and bool ignore the item format,
// as the original platform did. The argument refers to text it does not own:
// it lives for the formatting call only.
class FormatArg {
 public:
  enum class Kind { Null, Signed, Unsigned, Single, Double, Bool, Char, Text, Span };

  FormatArg(std::nullptr_t) : kind_(Kind::Null) {}
  FormatArg(bool value) : kind_(Kind::Bool), signed_(value) {}
  FormatArg(char value) : kind_(Kind::Char), signed_(value) {}
  template <std::signed_integral T>
    requires(!std::same_as<T, char>)
  FormatArg(T value) : kind_(Kind::Signed), width_(sizeof(T)), signed_(value) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) : kind_(Kind::Unsigned), width_(sizeof(T)), unsigned_(value) {}
  FormatArg(float value) : kind_(Kind::Single), single_(value) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(const char* value) : kind_(value ? Kind::Text : Kind::Null), text_(value ? value : "") {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const TimeSpan& value) : kind_(Kind::Span), span_(value) {}

  Kind kind() const { return kind_; }

  // The text of the value by `format` (empty for the default text).
  // Throws FormatException when the format does not fit the value.
  std::string ToString(std::string_view format, const CultureInfo& culture) const;

 private:
  Kind kind_;
  int width_ = 0;
  int64_t signed_ = 0;
  uint64_t unsigned_ = 0;
  float single_ = 0;
  double double_ = 0;
  std::string_view text_;
  TimeSpan span_;
};

}  // namespace Framework
