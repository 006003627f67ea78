/*
 * Writes a time span as text in two stages: the tick count is split into unsigned parts plus a
 * sign flag, then either the standard or the custom writer turns the parts into text. An empty
 * format or a single letter goes to the standard writer, anything longer to the custom one. The
 * custom writer appends to a string it is given, because it calls itself for "%x".
 */
#include "framework/utility/TimeSpanFormat.h"

#include <cstdint>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/FormatException.h"
#include "framework/utility/TimeSpan.h"

namespace Framework {
namespace {

// Parts of the magnitude, with the sign kept apart. Hours stay within 0 to 23, since whole days
// are counted separately.
struct Parts {
  bool negative;
  uint64_t days;
  int hours, minutes, seconds;
  int64_t fraction;  // ticks within the second, 0 to 9,999,999
};

Parts Split(const TimeSpan& value) {
  const int64_t ticks = value.Ticks();
  // Work on the magnitude without overflowing at the smallest value.
  const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  const uint64_t perSecond = TimeSpan::TicksPerSecond;
  const uint64_t totalSeconds = magnitude / perSecond;
  return Parts{ticks < 0,
               totalSeconds / 86400,
               static_cast<int>(totalSeconds / 3600 % 24),
               static_cast<int>(totalSeconds / 60 % 60),
               static_cast<int>(totalSeconds % 60),
               static_cast<int64_t>(magnitude % perSecond)};
}

// Pads with zeros but never cuts: 5 with two digits gives "05", 123 gives "123".
void AppendPadded(std::string& out, uint64_t value, int minDigits) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

int64_t Pow10(int n) {
  int64_t result = 1;
  while (n-- > 0) result *= 10;
  return result;
}

// "[-][d.]hh:mm:ss[.fffffff]", "[-][d:]h:mm:ss[.FFFFFFF]" and "[-]d:hh:mm:ss.fffffff".
std::string Standard(const Parts& p, char kind, const CultureInfo& culture) {
  std::string out;
  if (p.negative) out += '-';
  // The constant form uses fixed separators, so its text is the same in every culture. One day,
  // 2:03:04.5 gives "1.02:03:04.5000000" for c and, with a "." decimal separator, "1:2:03:04.5"
  // for g.
  const bool constant = kind == 'c';
  const bool longForm = kind == 'G';
  if (p.days != 0 || longForm) {
    AppendPadded(out, p.days, 1);
    out += constant ? '.' : ':';
  }
  AppendPadded(out, static_cast<uint64_t>(p.hours), kind == 'g' ? 1 : 2);
  out += ':';
  AppendPadded(out, static_cast<uint64_t>(p.minutes), 2);
  out += ':';
  AppendPadded(out, static_cast<uint64_t>(p.seconds), 2);
  if (p.fraction != 0 || longForm) {
    out += constant ? std::string(".") : culture.NumberDecimalSeparator;
    std::string digits;
    // Padding to seven digits keeps the leading zeros of small fractions: 1234 ticks become
    // "0001234". The g form then drops trailing zeros, and some digit always remains because it
    // gets here only with a nonzero fraction.
    AppendPadded(digits, static_cast<uint64_t>(p.fraction), 7);
    if (kind == 'g') digits.erase(digits.find_last_not_of('0') + 1);
    out += digits;
  }
  return out;
}

int RepeatCount(std::string_view format, size_t pos) {
  size_t end = pos;
  while (end < format.size() && format[end] == format[pos]) ++end;
  return static_cast<int>(end - pos);
}

// Each case sets `length` to the number of format characters it used, and the loop moves on by
// that much.
void Custom(const Parts& p, std::string_view format, std::string& out) {
  size_t i = 0;
  while (i < format.size()) {
    const char ch = format[i];
    int length = 1;
    switch (ch) {
      case 'h':
      case 'm':
      case 's': {
        length = RepeatCount(format, i);
        if (length > 2) throw FormatException();
        const int value = ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds;
        AppendPadded(out, static_cast<uint64_t>(value), length);
        break;
      }
      case 'd':
        length = RepeatCount(format, i);
        if (length > 8) throw FormatException();
        AppendPadded(out, p.days, length);
        break;
      case 'f':
      case 'F': {
        length = RepeatCount(format, i);
        if (length > 7) throw FormatException();
        // Drops the lower digits without rounding: 1,234,567 ticks with "fff" give 123.
        int64_t value = p.fraction / Pow10(7 - length);
        int digits = length;
        // Each trailing zero removed also lowers the digit count, so leading zeros survive:
        // 500,000 ticks with "FFF" go from 50 to 5 with two digits, "05". A zero fraction writes
        // nothing.
        if (ch == 'F') {
          while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
          }
        }
        if (digits > 0) AppendPadded(out, static_cast<uint64_t>(value), digits);
        break;
      }
      case '\'':
      case '"': {
        // Only the same kind of quote closes the text, and a backslash inside it is an ordinary
        // character.
        const size_t close = format.find(ch, i + 1);
        if (close == std::string_view::npos) throw FormatException();
        out.append(format.substr(i + 1, close - i - 1));
        length = static_cast<int>(close - i + 1);
        break;
      }
      case '\\':
        if (i + 1 >= format.size()) throw FormatException();
        out += format[i + 1];
        length = 2;
        break;
      case '%':
        // Refusing "%%" keeps the recursion one level deep, as the inner call sees a single
        // character other than "%".
        if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException();
        Custom(p, format.substr(i + 1, 1), out);
        length = 2;
        break;
      default:
        throw FormatException();
    }
    i += static_cast<size_t>(length);
  }
}

}  // namespace

std::string TimeSpanFormat::Format(const TimeSpan& value, std::string_view format, const CultureInfo& culture) {
  const Parts parts = Split(value);
  if (format.empty()) return Standard(parts, 'c', culture);
  // One character is always taken as a standard name, so "h" alone throws and hours alone need
  // "%h".
  if (format.size() == 1) {
    switch (format[0]) {
      case 'c':
      case 't':
      case 'T':
        return Standard(parts, 'c', culture);
      case 'g':
      case 'G':
        return Standard(parts, format[0], culture);
      default:
        throw FormatException();
    }
  }
  std::string out;
  Custom(parts, format, out);
  return out;
}

}  // namespace Framework
