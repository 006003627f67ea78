/*
 * Writes integers and floating values in the standard one-letter formats and hands every other
 * format to the custom formatter. A format is parsed first; integers then work from an exact
 * magnitude, floating values from digits already rounded to a starting precision. The fixed,
 * grouped, percent and exponent forms are shared by both, and they round the digits before any
 * text is built. Letters without a meaning for the value end in a FormatException.
 */
#include "framework/utility/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <type_traits>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/CustomNumberFormat.h"
#include "framework/utility/DecimalDigits.h"
#include "framework/utility/FormatException.h"

namespace Framework {
namespace {

// "F999" is accepted and "F1000" throws.
constexpr int kMaxPrecision = 999;
constexpr int kDoubleGeneralDigits = 15;
constexpr int kSingleGeneralDigits = 7;
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kSingleRoundTripDigits = 9;

// In these tables "n" stands for the formatted digits, "-" for the culture's negative sign and "%"
// for its percent symbol. The culture's pattern number is the index, so the order must not change.
constexpr std::array<std::string_view, 5> kNumberNegative{"(n)", "-n", "- n", "n-", "n -"};
constexpr std::array<std::string_view, 4> kPercentPositive{"n %", "n%", "%n", "% n"};
constexpr std::array<std::string_view, 12> kPercentNegative{"-n %", "-n%", "-%n", "%-n", "%n-", "n-%",
                                                            "n%-", "-% n", "n %-", "% n-", "% -n", "n- %"};

struct Standard {
  char letter = 'G';
  int precision = -1;  // -1: none given
};

// A standard format is one letter with an optional decimal count; anything
// else is a custom format.
std::optional<Standard> ParseStandard(std::string_view format) {
  // No format means general form without a precision.
  if (format.empty()) return Standard{};
  if (!std::isalpha(static_cast<unsigned char>(format[0]))) return std::nullopt;
  Standard result{format[0], -1};
  if (format.size() == 1) return result;
  int precision = 0;
  for (char c : format.substr(1)) {
    // One character that is not a digit makes the whole text a custom format, so "N2" is standard
    // and "N2 x" is not.
    if (c < '0' || c > '9') return std::nullopt;
    precision = precision * 10 + (c - '0');
    // Testing after each digit also keeps the int from overflowing on a long run of digits.
    if (precision > kMaxPrecision) throw FormatException("Format specifier precision is too large.");
  }
  result.precision = precision;
  return result;
}

// An index outside the table selects `fallback`, which must itself be inside it.
template <size_t N>
std::string_view PatternAt(const std::array<std::string_view, N>& patterns, int index, size_t fallback) {
  return index >= 0 && static_cast<size_t>(index) < N ? patterns[static_cast<size_t>(index)] : patterns[fallback];
}

std::string ApplyPattern(std::string_view pattern, const std::string& body, const CultureInfo& culture) {
  std::string out;
  for (char c : pattern) {
    if (c == 'n') {
      out += body;
    } else if (c == '-') {
      out += culture.NegativeSign;
    } else if (c == '%') {
      out += culture.PercentSymbol;
    } else {
      out += c;
    }
  }
  return out;
}

// The sign is written for positive exponents too: exponent 5 with 3 minimum digits gives "E+005".
void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, const CultureInfo& culture) {
  out += expChar;
  out += exponent < 0 ? culture.NegativeSign : culture.PositiveSign;
  const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

// Expects digits already rounded to `decimals` and writes no sign, which is left to the caller
// because it may be part of a pattern.
std::string Fixed(const DecimalDigits& n, int decimals, bool grouping, const CultureInfo& culture) {
  std::string integer;
  for (int k = 0; k < n.scale; ++k) integer += n.DigitAt(k);
  if (integer.empty()) integer = "0";
  std::string out;
  if (grouping) {
    const int total = static_cast<int>(integer.size());
    const std::vector<bool> boundaries = GroupBoundaries(total, culture.NumberGroupSizes);
    for (int k = 0; k < total; ++k) {
      out += integer[static_cast<size_t>(k)];
      const int remaining = total - 1 - k;
      if (remaining > 0 && boundaries[static_cast<size_t>(remaining)]) out += culture.NumberGroupSeparator;
    }
  } else {
    out = integer;
  }
  if (decimals > 0) {
    out += culture.NumberDecimalSeparator;
    // For 0.05 the scale is -1, so the first index is -1, where DigitAt gives the '0' after the
    // point.
    for (int k = 0; k < decimals; ++k) out += n.DigitAt(n.scale + k);
  }
  return out;
}

std::string General(const DecimalDigits& n, int maxDigits, char expChar, const CultureInfo& culture) {
  std::string out = n.negative ? culture.NegativeSign : std::string();
  int digitPos = n.scale;
  // The exponent form starts when the integer part exceeds `maxDigits` or more than three zeros
  // follow the point: 0.0001 has scale -3 and stays "0.0001", 0.00001 has scale -4 and becomes
  // "1E-05".
  const bool scientific = digitPos > maxDigits || digitPos < -3;
  if (scientific) digitPos = 1;
  int next = 0;
  const int count = static_cast<int>(n.digits.size());
  if (digitPos > 0) {
    for (; digitPos > 0; --digitPos) out += n.DigitAt(next++);
  } else {
    out += '0';
  }
  // Only digits that exist are written, so no zeros trail and whole numbers get no point.
  if (next < count || digitPos < 0) {
    out += culture.NumberDecimalSeparator;
    for (; digitPos < 0; ++digitPos) out += '0';
    while (next < count) out += n.DigitAt(next++);
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, culture);
  return out;
}

// F, N, P and E on digits that are not rounded yet.
std::string FixedFamily(DecimalDigits n, const Standard& spec, const CultureInfo& culture) {
  switch (std::toupper(static_cast<unsigned char>(spec.letter))) {
    case 'F': {
      const int decimals = spec.precision < 0 ? culture.NumberDecimalDigits : spec.precision;
      // Rounding may carry into a new integer digit, and Fixed then reads the raised scale: 9.999
      // with 2 decimals becomes "10.00". A value that rounds to zero loses its sign before the
      // sign is tested.
      n.RoundTo(n.scale + decimals);
      return (n.negative ? culture.NegativeSign : std::string()) + Fixed(n, decimals, false, culture);
    }
    case 'N': {
      const int decimals = spec.precision < 0 ? culture.NumberDecimalDigits : spec.precision;
      n.RoundTo(n.scale + decimals);
      const std::string body = Fixed(n, decimals, true, culture);
      return n.negative ? ApplyPattern(PatternAt(kNumberNegative, culture.NumberNegativePattern, 1), body, culture)
                        : body;
    }
    case 'P': {
      const int decimals = spec.precision < 0 ? culture.PercentDecimalDigits : spec.precision;
      // The shift comes before rounding so that the decimals count on the percent value: 0.12345
      // with 2 decimals is rounded as 12.345.
      n.Shift(2);
      n.RoundTo(n.scale + decimals);
      const std::string body = Fixed(n, decimals, true, culture);
      return n.negative ? ApplyPattern(PatternAt(kPercentNegative, culture.PercentNegativePattern, 0), body, culture)
                        : ApplyPattern(PatternAt(kPercentPositive, culture.PercentPositivePattern, 0), body, culture);
    }
    case 'E': {
      const int decimals = spec.precision < 0 ? 6 : spec.precision;
      // One digit stands before the point, hence the extra one: 1234.5 with 2 decimals keeps "123"
      // and gives "1.23E+003".
      n.RoundTo(decimals + 1);
      std::string out = n.negative ? culture.NegativeSign : std::string();
      out += n.DigitAt(0);
      if (decimals > 0) {
        out += culture.NumberDecimalSeparator;
        for (int k = 1; k <= decimals; ++k) out += n.DigitAt(k);
      }
      // Zero has scale 0, which would otherwise give the exponent -1.
      AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, spec.letter == 'e' ? 'e' : 'E', 3, culture);
      return out;
    }
    default:
      throw FormatException("Format specifier was invalid.");
  }
}

// `magnitude` serves the decimal forms and `pattern`, the two's complement bits, serves only "X".
std::string Integer(bool negative, uint64_t magnitude, uint64_t pattern, std::string_view format,
                    const CultureInfo& culture) {
  const std::optional<Standard> spec = ParseStandard(format);
  if (!spec) return CustomNumberFormat::Format(DecimalDigits::FromInteger(magnitude, negative), format, culture);
  const std::string sign = negative ? culture.NegativeSign : std::string();
  switch (std::toupper(static_cast<unsigned char>(spec->letter))) {
    case 'G': {
      // Without a precision an integer is written in full, however long, and never with an
      // exponent.
      if (spec->precision <= 0) return sign + std::to_string(magnitude);
      DecimalDigits n = DecimalDigits::FromInteger(magnitude, negative);
      n.RoundTo(spec->precision);
      return General(n, spec->precision, spec->letter == 'g' ? 'e' : 'E', culture);
    }
    case 'D': {
      std::string digits = std::to_string(magnitude);
      // The precision counts digits without the sign: -5 in "D3" is "-005".
      if (static_cast<int>(digits.size()) < spec->precision) digits.insert(0, spec->precision - digits.size(), '0');
      return sign + digits;
    }
    case 'X': {
      const char* const alphabet = spec->letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
      std::string digits;
      // The loop runs at least once, so zero gives "0". There is no sign, as the bits already
      // express it.
      do {
        digits.insert(digits.begin(), alphabet[pattern & 0xF]);
        pattern >>= 4;
      } while (pattern != 0);
      if (static_cast<int>(digits.size()) < spec->precision) digits.insert(0, spec->precision - digits.size(), '0');
      return digits;
    }
    default:
      return FixedFamily(DecimalDigits::FromInteger(magnitude, negative), *spec, culture);
  }
}

// Digits a floating format starts from: the binary value rounded once to 15
// (double) or 7 (float) significant digits, as the platform the game was
// written for did; G above 15 (float: 7) digits and E above 14 (float: 6)
// decimals start from 17 (float: 9) digits instead. The format then rounds
// those digits half away from zero to its own precision, so a value is never
// rounded twice from its binary form.
template <typename F>
int StartDigits(const Standard& spec) {
  constexpr bool single = std::is_same_v<F, float>;
  const int general = single ? kSingleGeneralDigits : kDoubleGeneralDigits;
  const int roundTrip = single ? kSingleRoundTripDigits : kDoubleRoundTripDigits;
  switch (std::toupper(static_cast<unsigned char>(spec.letter))) {
    case 'G':
      return spec.precision > general ? roundTrip : general;
    case 'E':
      // E writes one digit more than its decimals, so 15 decimals of a double need 16 digits and
      // exceed the general 15.
      return spec.precision > general - 1 ? roundTrip : general;
    default:
      return general;
  }
}

template <typename F>
std::string Floating(F value, std::string_view format, const CultureInfo& culture) {
  // Handled before the format is parsed, so the format has no effect on these values, not even to
  // throw.
  if (std::isnan(value)) return culture.NaNSymbol;
  if (std::isinf(value)) return value > 0 ? culture.PositiveInfinitySymbol : culture.NegativeInfinitySymbol;
  constexpr int general = std::is_same_v<F, float> ? kSingleGeneralDigits : kDoubleGeneralDigits;
  auto digits = [value](int significant) {
    if constexpr (std::is_same_v<F, float>) {
      return DecimalDigits::FromSingle(value, significant);
    } else {
      return DecimalDigits::FromDouble(value, significant);
    }
  };
  const std::optional<Standard> spec = ParseStandard(format);
  if (!spec) return CustomNumberFormat::Format(digits(general), format, culture);
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec->letter)));
  const bool lower = spec->letter != letter;
  switch (letter) {
    case 'R': {
      // The round-trip form keeps the shortest digits that read back as the value.
      const DecimalDigits n = digits(-1);
      // The limit grows with the digits: 1234567890123456 has 16 of them and is written plainly,
      // where a limit of 15 would force an exponent.
      return General(n, std::max(static_cast<int>(n.digits.size()), general), lower ? 'e' : 'E', culture);
    }
    case 'G': {
      // Starting from 15 digits hides binary noise: 0.1 + 0.2 as a double is written as "0.3".
      DecimalDigits n = digits(StartDigits<F>(*spec));
      if (spec->precision <= 0) return General(n, general, lower ? 'e' : 'E', culture);
      n.RoundTo(spec->precision);
      return General(n, spec->precision, lower ? 'e' : 'E', culture);
    }
    case 'D':
    case 'X':
      throw FormatException("Format specifier was invalid.");
    default:
      return FixedFamily(digits(StartDigits<F>(*spec)), *spec, culture);
  }
}

}  // namespace

std::string NumberFormat::FormatSigned(int64_t value, int byteWidth, std::string_view format,
                                       const CultureInfo& culture) {
  // Negating as unsigned is defined for the smallest int64_t too, whose magnitude 2^63 does not
  // fit the signed type.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  uint64_t pattern = static_cast<uint64_t>(value);
  // Sign extension has filled the upper bytes, so they are cut to the type's width: -1 of width 1
  // becomes FF. Width 8 is left out because a shift by 64 bits is undefined.
  if (byteWidth > 0 && byteWidth < 8) pattern &= (uint64_t{1} << (8 * byteWidth)) - 1;
  return Integer(value < 0, magnitude, pattern, format, culture);
}

std::string NumberFormat::FormatUnsigned(uint64_t value, std::string_view format, const CultureInfo& culture) {
  // An unsigned value has no sign extension to remove, so the value itself is the bit pattern.
  return Integer(false, value, value, format, culture);
}

std::string NumberFormat::FormatDouble(double value, std::string_view format, const CultureInfo& culture) {
  return Floating(value, format, culture);
}

std::string NumberFormat::FormatSingle(float value, std::string_view format, const CultureInfo& culture) {
  // The argument stays a float, which selects the 7 and 9 digit limits; widening it to double
  // would select 15 and 17 and show digits a float does not hold.
  return Floating(value, format, culture);
}

}  // namespace Framework
