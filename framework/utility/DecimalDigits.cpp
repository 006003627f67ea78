/*
 * Turns integers and binary floating values into decimal digits and a scale, which the formatters
 * then shift, round and read. Floating values pass through the scientific text of std::to_chars,
 * so digits and exponent come out separately. Whatever may leave zeros at the end is trimmed,
 * which keeps one single form for zero.
 */
#include "framework/utility/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Framework {
namespace {

// The scale stays as it is, because it counts from the front: "1200" with scale 4 becomes "12"
// with scale 4. Negative zero loses its sign here.
void TrimTrailingZeros(DecimalDigits& n) {
  const size_t last = n.digits.find_last_not_of('0');
  n.digits.erase(last == std::string::npos ? 0 : last + 1);
  if (n.digits.empty()) {
    n.scale = 0;
    n.negative = false;
  }
}

// Parses the scientific text "d.ddde+XX" of std::to_chars.
DecimalDigits FromScientific(std::string_view text, bool negative) {
  DecimalDigits n;
  const size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') n.digits += c;
  }
  int exponent = 0;
  std::string_view expText = text.substr(e + 1);
  // std::from_chars does not accept a leading plus sign.
  if (!expText.empty() && expText[0] == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
  // The text has one digit before its point, the digits here have none: "1.5e-03" becomes "15"
  // with scale -2.
  n.scale = exponent + 1;
  n.negative = negative;
  TrimTrailingZeros(n);
  return n;
}

template <typename F>
DecimalDigits FromFloating(F value, int significant) {
  // The sign is passed on separately, so the text holds digits only. The value must be finite, as
  // infinity and NaN have no digits.
  const F magnitude = std::fabs(value);
  std::string buffer(static_cast<size_t>(significant < 0 ? 64 : significant + 32), '\0');
  char* const begin = buffer.data();
  char* const end = begin + buffer.size();
  const std::to_chars_result result =
      significant < 0 ? std::to_chars(begin, end, magnitude, std::chars_format::scientific)
                      : std::to_chars(begin, end, magnitude, std::chars_format::scientific, significant - 1);
  return FromScientific(std::string_view(begin, static_cast<size_t>(result.ptr - begin)), std::signbit(value));
}

}  // namespace

char DecimalDigits::DigitAt(int index) const {
  return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)] : '0';
}

DecimalDigits DecimalDigits::FromInteger(uint64_t magnitude, bool negative) {
  DecimalDigits n;
  if (magnitude == 0) return n;
  n.digits = std::to_string(magnitude);
  n.scale = static_cast<int>(n.digits.size());
  n.negative = negative;
  TrimTrailingZeros(n);
  return n;
}

DecimalDigits DecimalDigits::FromDouble(double value, int significant) { return FromFloating(value, significant); }

DecimalDigits DecimalDigits::FromSingle(float value, int significant) { return FromFloating(value, significant); }

void DecimalDigits::RoundTo(int count) {
  if (count < 0) {
    digits.clear();
  } else if (count < static_cast<int>(digits.size())) {
    const bool up = digits[static_cast<size_t>(count)] >= '5';
    digits.resize(static_cast<size_t>(count));
    if (up) {
      size_t i = digits.size();
      while (i > 0 && digits[i - 1] == '9') --i;
      // All kept digits were nines, or none were kept: 99.96 to 3 digits becomes "1" with scale 3,
      // and 0.7 to 0 digits becomes "1" with scale 1.
      if (i == 0) {
        digits = '1';
        ++scale;
      } else {
        digits.resize(i);
        ++digits[i - 1];
      }
    }
  }
  TrimTrailingZeros(*this);
}

void DecimalDigits::Shift(int places) {
  if (!IsZero()) scale += places;
}

// The last size repeats: sizes 3 and 2 with a total of 8 mark 3, 5 and 7, as in 1,23,45,678. A
// size of 0 or less ends the grouping, and stopping at `total` prevents a separator before the
// first digit.
std::vector<bool> GroupBoundaries(int total, const std::vector<int>& sizes) {
  std::vector<bool> result(static_cast<size_t>(total > 0 ? total : 0), false);
  int covered = 0;
  for (size_t i = 0; !sizes.empty(); ++i) {
    const int size = sizes[i < sizes.size() ? i : sizes.size() - 1];
    if (size <= 0) break;
    covered += size;
    if (covered >= total) break;
    result[static_cast<size_t>(covered)] = true;
  }
  return result;
}

}  // namespace Framework
