/*
 * Turns large numbers into short texts with a unit, reads such texts back, and holds small helpers
 * for lists, cents and distances. Two routes lead to a unit: GetFormattedData cuts the digits as
 * text into groups of three, while DoubleToUnit divides the number and formats it with a few
 * decimals. Both take the unit from UnitAt, and the reading side searches the single letters of
 * the same table, so a change to m_showUnit affects both directions.
 */
#include "runtime/util/MathUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/NumberFormat.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/InvariantNumber.h"
#include "runtime/util/QZMath.h"
#include "runtime/util/QZString.h"

namespace QZ {

namespace {

constexpr int kTwoLetterUnits = 26 * 26;

// The number's default text in the invariant form ("1.5E+20" above 15 digits).
std::string InvariantText(double value) {
  return Framework::NumberFormat::FormatDouble(value, "", Framework::CultureInfo::Invariant());
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only an exponent with an explicit plus counts: "1.5E+20" matches, while "12E5" and "1E-5" do
// not, and GetFormattedData then handles those two as texts that are not whole numbers.
bool ContainsExponent(std::string_view text) {
  return text.find("e+") != std::string_view::npos || text.find("E+") != std::string_view::npos;
}

// The power of ten of the leading digit of |value| (0 below 1).
int DecimalExponent(double value) {
  value = std::fabs(value);
  if (value < 1.0) return 0;
  char buf[64];
  // The exponent is read from the shortest scientific text, so an exact power such as 1000 gives
  // "1e+03" and thus 3, with no rounded logarithm involved.
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  return InvariantNumber::Parse<int>(text.substr(text.find('e') + 1)).value_or(0);
}

// The unit index of a last character that is a unit letter; -1 otherwise.
int UnitIndexOfLast(std::string_view text) {
  if (text.empty()) return -1;
  // Two-letter units end in a small letter, which matches no entry here, so only the single
  // capital letters can be read back.
  for (size_t i = 0; i < MathUtils::m_showUnit.size(); ++i)
    if (text.back() == MathUtils::m_showUnit[i][0]) return static_cast<int>(i);
  return -1;
}

// The number of a text, optionally ending in a unit letter.
double ReadWithUnit(std::string_view text) {
  // The whole text is tried first, so the E in "1E+3" is an exponent. In "5E" no exponent digits
  // follow, the parse leaves the E over, and it is then taken as the unit for 10^18.
  if (const auto plain = InvariantNumber::Parse<double>(text)) return *plain;
  const int unit = UnitIndexOfLast(text);
  if (unit < 0) return std::numeric_limits<double>::quiet_NaN();
  const auto number = InvariantNumber::Parse<double>(text.substr(0, text.size() - 1));
  if (!number) return std::numeric_limits<double>::quiet_NaN();
  return *number * std::pow(10.0, 3 + 3 * unit);
}

}  // namespace

int MathUtils::GetRandNumber(int iMin, int iMax) { return QZMath::RandomRange(iMin, iMax); }

std::string MathUtils::UnitAt(int index) {
  if (index < 0) return {};
  if (index < static_cast<int>(m_showUnit.size())) return m_showUnit[static_cast<size_t>(index)];
  // Index 9 is the first two-letter unit: n = 0 gives "aa", index 10 gives "ab", and index 35 with
  // n = 26 gives "ba".
  const int n = index - static_cast<int>(m_showUnit.size());
  if (n >= kTwoLetterUnits) return {};
  return {m_showUnit1[static_cast<size_t>(n / 26)], m_showUnit1[static_cast<size_t>(n % 26)]};
}

std::string MathUtils::GetFormattedData(std::string_view value, int digit, std::string_view mark) {
  if (value.size() < 4) return std::string(value);
  std::string digits(value);
  if (ContainsExponent(value)) {
    const auto number = InvariantNumber::Parse<double>(value);
    if (!number) {
      QZDebug::Error("MathUtils.GetFormattedData: not a number: " + digits);
      return digits;
    }
    digits = ScientificNotation(*number);
  }
  // The sign comes off before the check, since AllDigits accepts digits only, and is put back in
  // front of the result.
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.erase(0, 1);
  if (!AllDigits(digits)) {
    QZDebug::Error("MathUtils.GetFormattedData: not a whole number: " + std::string(value));
    return std::string(value);
  }

  std::vector<std::string> groups;
  // The first group takes the digits left over: 1234567 has 7, so head is 1 and the groups are 1,
  // 234 and 567. With digit 2 the index below is 3 - 1 - 2 = 0, the unit "K".
  const size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  groups.push_back(digits.substr(0, head));
  for (size_t i = head; i < digits.size(); i += 3) groups.push_back(digits.substr(i, 3));

  const std::string sign = negative ? "-" : "";
  const int index = static_cast<int>(groups.size()) - 1 - digit;
  // With digit 2 this takes at least 688 groups. A finite double has at most 309 whole digits, so
  // only a very long text of plain digits gets that far.
  if (index >= static_cast<int>(m_showUnit.size()) + kTwoLetterUnits) {  // beyond every unit: all groups
    std::string all = sign + groups[0];
    for (size_t i = 1; i < groups.size(); ++i) all.append(mark).append(groups[i]);
    return all;
  }
  const std::string unit = UnitAt(index);
  // A single group is possible here, as with "-123" or an expanded "1E+2", and then there is no
  // groups[1] to append.
  if (digit == 1 || groups.size() == 1) return sign + groups[0] + unit;
  return sign + groups[0] + std::string(mark) + groups[1] + unit;
}

std::string MathUtils::GetFormattedData(double value, int digit, std::string_view mark) {
  return GetFormattedData(ScientificNotation(value), digit, mark);
}

std::string MathUtils::ScientificNotation(double value) {
  if (!std::isfinite(value)) return InvariantText(value);
  return ScientificNotationByString(InvariantText(value));
}

std::string MathUtils::ScientificNotationByString(std::string_view value) {
  const size_t e = value.find_first_of("Ee");
  const std::string_view mantissa = value.substr(0, e);
  const size_t dot = mantissa.find('.');
  std::string whole(mantissa.substr(0, dot));
  if (e == std::string_view::npos) return dot == std::string_view::npos ? std::string(value) : whole;

  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : mantissa.substr(dot + 1);
  const int exponent = InvariantNumber::Parse<int>(value.substr(e + 1)).value_or(0);
  const bool negative = !whole.empty() && whole.front() == '-';
  if (negative) whole.erase(0, 1);
  if (exponent >= 0) {
    // Digits move from the fraction to the whole part and zeros fill the rest: for "1.2345E+20" 4
    // digits move and 16 zeros follow. Surplus fraction digits are cut, not rounded, so
    // "1.2345E+2" gives 123.
    const size_t shifted = std::min(fraction.size(), static_cast<size_t>(exponent));
    whole.append(fraction.substr(0, shifted));
    whole.append(static_cast<size_t>(exponent) - shifted, '0');
  } else if (whole.size() > static_cast<size_t>(-exponent)) {
    // A negative exponent drops digits from the end: "1234.5E-2" keeps "12".
    whole.resize(whole.size() - static_cast<size_t>(-exponent));
  } else {
    whole = '0';
  }
  // Leading zeros go but the last digit stays, so "0.05E+3" gives "50" and zero remains "0". The
  // minus is left off a zero result.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  return (negative && whole != "0" ? "-" : "") + whole;
}

double MathUtils::ScientificNotation(std::string_view value) { return ReadWithUnit(value); }

// Reads the same forms as the text overload of ScientificNotation, but also logs a text that gives
// not-a-number.
double MathUtils::UnitToDouble(std::string_view valueStr) {
  const double number = ReadWithUnit(valueStr);
  if (std::isnan(number)) QZDebug::Error("MathUtils.UnitToDouble: not a number: " + std::string(valueStr));
  return number;
}

std::string MathUtils::DoubleToUnit(double value, int digit) {
  if (!std::isfinite(value)) return QZString::Format("{0}", value);
  // For 1234567 e is 6, so the unit is UnitAt(1), "M", and v is 1.234567. The largest finite
  // double has e = 308 and needs UnitAt(101), so the units do not run out here.
  const int e = DecimalExponent(value);
  const std::string unit = e > 2 ? UnitAt(e / 3 - 1) : std::string();
  const double v = value / std::pow(10.0, 3 * (e / 3));
  if (v == std::trunc(v)) return QZString::Format("{0}", v) + unit;
  switch (digit) {
    case 1: return QZString::Format("{0:F1}", v) + unit;
    case 2: return QZString::Format("{0:F2}", v) + unit;
    case 3: return QZString::Format("{0:F3}", v) + unit;
    // For other digit counts the unscaled value is shown, so the unit is left off as well.
    default: return QZString::Format("{0}", value);
  }
}

std::string MathUtils::StringToUnit(std::string_view value, int digit) {
  // The single-precision range applies: "1E+39" does not fit and comes back unchanged, as does a
  // text that already has a unit letter.
  const auto number = InvariantNumber::Parse<float>(value);
  if (!number) {
    QZDebug::Error("MathUtils.StringToUnit: not a number: " + std::string(value));
    return std::string(value);
  }
  return DoubleToUnit(static_cast<double>(*number), digit);
}

int MathUtils::GetMaxValue(std::span<const int> values) {
  if (values.empty()) {
    QZDebug::Error("MathUtils.GetMaxValue: the list is empty");
    return 0;
  }
  // For an empty range max_element returns the end, which must not be read; hence the early
  // return.
  return *std::max_element(values.begin(), values.end());
}

int MathUtils::GetMinValue(std::span<const int> values, int defaultMinValue) {
  if (values.empty()) {
    QZDebug::Error("MathUtils.GetMinValue: the list is empty");
    return defaultMinValue;
  }
  return *std::min_element(values.begin(), values.end());
}

// Dividing the whole number of cents gives the double nearest to the exact
// two-decimal amount, whose shortest text is that amount: no rounding noise
// such as 0.07000000000000001.
double MathUtils::CentToDollar(int64_t cent) { return static_cast<double>(cent) / 100.0; }

std::string MathUtils::CentToDollarString(int64_t cent) { return QZString::Format("{0}", CentToDollar(cent)); }

float MathUtils::Distance(const Engine::Vector3& p1, const Engine::Vector3& p2) { return QZMath::Distance(p1, p2); }
float MathUtils::Distance(const std::vector<Engine::Vector3>& points) { return QZMath::Distance(points); }

}  // namespace QZ
