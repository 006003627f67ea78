/*
 * Reads integers, floating values and bools from text, giving an empty optional for text that is
 * not a value. The overloads without a culture forward to the culture overloads with the invariant
 * culture, and those pick the integer or the floating template for their type. Both templates
 * trim, take one sign, then shorten or scan a local view of the text, so the digits go to
 * std::from_chars unsigned and the sign is put back at the end. No state is kept between calls.
 */
#include "framework/utility/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "framework/utility/CultureInfo.h"

namespace Framework {
namespace {

// Accepts the space and the ASCII range from tab to carriage return; wider Unicode spaces are not
// trimmed and make the text invalid.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

// Folds case for ASCII only. Bytes from 0x80 up must match exactly, so a UTF-8 symbol is compared
// byte by byte.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y && !(x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y))) return false;
  }
  return true;
}

bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
  // An empty prefix must count as no match: the digit loop in ParseFloating would otherwise
  // "consume" an empty group separator forever without moving on.
  if (prefix.empty() || !text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes a leading sign; true when it is negative.
bool ConsumeSign(std::string_view& text, const CultureInfo& culture) {
  // The culture's sign is tried first and the ASCII one is accepted as well. One sign at most is
  // taken, so "--5" leaves "-5" and the callers refuse it.
  if (ConsumePrefix(text, culture.NegativeSign) || ConsumePrefix(text, "-")) return true;
  if (!ConsumePrefix(text, culture.PositiveSign)) ConsumePrefix(text, "+");
  return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes digits only after the sign, so "1,000" and "1.0" give no value, and neither does a lone
// sign.
template <typename Int>
std::optional<Int> ParseInteger(std::string_view text, const CultureInfo& culture) {
  text = Trim(text);
  const bool negative = ConsumeSign(text, culture);
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
  }
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  using Limits = std::numeric_limits<Int>;
  // The lowest value is one further from zero than the highest: for int32_t, 2147483648 passes
  // with a minus sign and is refused without one.
  const uint64_t limit = negative ? static_cast<uint64_t>(Limits::max()) + 1 : static_cast<uint64_t>(Limits::max());
  if (magnitude > limit) return std::nullopt;
  // Negates in unsigned arithmetic, where wrapping is defined, so the lowest value needs no
  // special case. For "-5" the low bits of 2^64 - 5 are those of -5.
  return negative ? static_cast<Int>(0 - magnitude) : static_cast<Int>(magnitude);
}

// The float reader refuses texts just past the largest float and within the
// subnormal range; rounding the double value keeps what round-to-nearest gives.
float NarrowOutOfRange(const std::string& clean, float fallback) {
  double wide = 0;
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), wide);
  // A text that even double cannot hold, such as 1e400, keeps the infinity or zero chosen by the
  // caller.
  if (error != std::errc() || end != clean.data() + clean.size()) return fallback;
  constexpr double kMax = std::numeric_limits<float>::max();
  // Floats just below 2^128 lie 2^104 apart, so half a step is 2^103. A tie rounds to the even
  // neighbour, which here is infinity, hence the >= below.
  const double halfStepPastMax = kMax + std::ldexp(1.0, 103);
  if (wide >= halfStepPastMax) return std::numeric_limits<float>::infinity();
  // Between kMax and the half step the value is outside the float range, where the language does
  // not define the cast, so the maximum is returned directly.
  return wide > kMax ? std::numeric_limits<float>::max() : static_cast<float>(wide);
}

template <typename F>
std::optional<F> ParseFloating(std::string_view text, const CultureInfo& culture) {
  text = Trim(text);
  constexpr F kInfinity = std::numeric_limits<F>::infinity();
  // Tested before a sign is taken, so "-NaN" gives no value.
  for (std::string_view nan : {std::string_view(culture.NaNSymbol), std::string_view("NaN")}) {
    if (EqualsIgnoreCase(text, nan)) return std::numeric_limits<F>::quiet_NaN();
  }
  // Matched as a whole first, because a culture's symbol need not start with its negative sign.
  // The check after the sign handles forms such as "+Infinity".
  for (std::string_view inf : {std::string_view(culture.NegativeInfinitySymbol), std::string_view("-Infinity")}) {
    if (EqualsIgnoreCase(text, inf)) return -kInfinity;
  }
  const bool negative = ConsumeSign(text, culture);
  for (std::string_view inf : {std::string_view(culture.PositiveInfinitySymbol), std::string_view("Infinity")}) {
    if (EqualsIgnoreCase(text, inf)) return negative ? -kInfinity : kInfinity;
  }

  // Rewrite the number as plain ASCII for from_chars.
  std::string clean;
  int integerDigits = 0;  // significant digits before the point
  int mantissaDigits = 0;
  bool seenPoint = false;
  while (!text.empty()) {
    const char c = text.front();
    if (IsDigit(c)) {
      clean += c;
      ++mantissaDigits;
      // Leading zeros do not count: "007" gives 1 and "0.5" gives 0.
      if (!seenPoint && (integerDigits > 0 || c != '0')) ++integerDigits;
      text.remove_prefix(1);
    } else if (!seenPoint && ConsumePrefix(text, culture.NumberDecimalSeparator)) {
      // From here on a second point or a group separator stops the loop, and the text left over
      // makes the parse fail.
      seenPoint = true;
      clean += '.';
    } else if (!seenPoint && mantissaDigits > 0 && ConsumePrefix(text, culture.NumberGroupSeparator)) {
      // group separators are allowed anywhere after the first digit
    } else {
      break;
    }
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
  if (mantissaDigits == 0) return std::nullopt;
  int exponent = 0;
  if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
    text.remove_prefix(1);
    std::string_view digits = text;
    const bool negativeExponent = ConsumeSign(digits, culture);
    // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
    if (digits.empty()) return std::nullopt;
    for (char c : digits) {
      if (!IsDigit(c)) return std::nullopt;
    }
    // Saturate: anything past this is out of range for every type anyway.
    for (char c : digits) exponent = exponent < 100000 ? exponent * 10 + (c - '0') : exponent;
    if (negativeExponent) exponent = -exponent;
    clean += 'e' + std::to_string(exponent);
    text = {};
  }
  if (!text.empty()) return std::nullopt;

  F value{};
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (error == std::errc::result_out_of_range) {
    // The error does not tell too large from too small, so the decimal magnitude decides: "1e400"
    // gives 1 + 400, infinity; "1e-400" gives 1 - 400, zero.
    value = integerDigits + exponent > 0 ? kInfinity : F{0};
    if constexpr (std::is_same_v<F, float>) value = NarrowOutOfRange(clean, value);
  } else if (error != std::errc() || end != clean.data() + clean.size()) {
    return std::nullopt;
  }
  // Negating last keeps the sign of zero: "-0" reads as negative zero.
  return negative ? -value : value;
}

}  // namespace

std::optional<int32_t> NumberParse::ParseInt(std::string_view text) { return ParseInt(text, CultureInfo::Invariant()); }
std::optional<int64_t> NumberParse::ParseInt64(std::string_view text) {
  return ParseInt64(text, CultureInfo::Invariant());
}
std::optional<float> NumberParse::ParseFloat(std::string_view text) {
  return ParseFloat(text, CultureInfo::Invariant());
}
std::optional<double> NumberParse::ParseDouble(std::string_view text) {
  return ParseDouble(text, CultureInfo::Invariant());
}

std::optional<bool> NumberParse::ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "True")) return true;
  if (EqualsIgnoreCase(text, "False")) return false;
  return std::nullopt;
}

std::optional<int32_t> NumberParse::ParseInt(std::string_view text, const CultureInfo& culture) {
  return ParseInteger<int32_t>(text, culture);
}
std::optional<int64_t> NumberParse::ParseInt64(std::string_view text, const CultureInfo& culture) {
  return ParseInteger<int64_t>(text, culture);
}
std::optional<float> NumberParse::ParseFloat(std::string_view text, const CultureInfo& culture) {
  return ParseFloating<float>(text, culture);
}
std::optional<double> NumberParse::ParseDouble(std::string_view text, const CultureInfo& culture) {
  return ParseFloating<double>(text, culture);
}

}  // namespace Framework
