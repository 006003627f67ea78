/*
 * Formats a number by a custom pattern in three passes: split the pattern at its semicolons,
 * measure the chosen section, then write it. One walker drives every pass, so they agree on which
 * characters are quoted or escaped. Measuring has to come before writing, because the scale and
 * decimal count it finds decide how the digits are shifted and rounded. Rounding can turn the
 * number into zero, and the section is then chosen and measured again.
 */
#include "framework/utility/CustomNumberFormat.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/DecimalDigits.h"

namespace Framework {
namespace {

constexpr std::string_view kPerMille = "\u2030";

// Calls `onChar(index)` for every character of `format` that is not part of a
// quoted run or an escape, and `onLiteral(text)` for the text those give.
template <typename OnChar, typename OnLiteral>
void Walk(std::string_view format, OnChar onChar, OnLiteral onLiteral) {
  // onChar returns how many bytes it used, which must be at least 1 or the loop never ends. A
  // backslash at the very end gives no text, and a quote without its partner runs to the end of
  // the format.
  size_t i = 0;
  while (i < format.size()) {
    const char ch = format[i];
    if (ch == '\\') {
      if (i + 1 < format.size()) onLiteral(format.substr(i + 1, 1));
      i += 2;
    } else if (ch == '\'' || ch == '"') {
      const size_t close = format.find(ch, i + 1);
      const size_t end = close == std::string_view::npos ? format.size() : close;
      onLiteral(format.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      i += onChar(i);
    }
  }
}

// Returns at least one section, possibly empty, so index 0 is valid for the caller. The views
// point into `format`.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  Walk(
      format,
      [&](size_t i) -> size_t {
        if (format[i] == ';') {
          sections.push_back(format.substr(start, i - start));
          start = i + 1;
        }
        return 1;
      },
      [](std::string_view) {});
  sections.push_back(format.substr(std::min(start, format.size())));
  return sections;
}

// What one section asks for, counted as the original platform counted it.
struct Layout {
  // Positions count digit places, not characters. "#,##0.00" gives digitCount 6, decimalPos 4,
  // firstZero 3 and lastZero 6, hence at least 1 integer digit and exactly 2 decimals.
  int digitCount = 0;     // all "0" and "#" places
  int decimalPos = -1;    // places before the point
  // INT_MAX stands for no "0" place at all; MinIntegerDigits is then 0, and "#" writes nothing for
  // zero.
  int firstZero = INT_MAX;
  int lastZero = 0;       // one past the last "0" place
  bool grouping = false;
  int scaleAdjust = 0;

  int IntegerPlaces() const { return decimalPos; }
  int DecimalPlaces() const { return digitCount - decimalPos; }
  int MinIntegerDigits() const { return firstZero < decimalPos ? decimalPos - firstZero : 0; }
  int MinDecimalDigits() const { return lastZero > decimalPos ? lastZero - decimalPos : 0; }
};

Layout Analyze(std::string_view section) {
  Layout layout;
  int thousandPos = -1;
  int thousandCount = 0;
  Walk(
      section,
      [&](size_t i) -> size_t {
        switch (section[i]) {
          case '#':
            ++layout.digitCount;
            break;
          case '0':
            if (layout.firstZero == INT_MAX) layout.firstZero = layout.digitCount;
            ++layout.digitCount;
            layout.lastZero = layout.digitCount;
            break;
          case '.':
            if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
            break;
          case ',':
            // Whether a comma groups or scales is open until the next digit place or the point.
            // Commas at the same position are tallied; one at a later position proves that the
            // earlier one stood between digits.
            if (layout.digitCount > 0 && layout.decimalPos < 0) {
              if (thousandPos >= 0) {
                if (thousandPos == layout.digitCount) {
                  ++thousandCount;
                  break;
                }
                layout.grouping = true;
              }
              thousandPos = layout.digitCount;
              thousandCount = 1;
            }
            break;
          case '%':
            layout.scaleAdjust += 2;
            break;
          default:
            if (section.substr(i, kPerMille.size()) == kPerMille) {
              layout.scaleAdjust += 3;
              return kPerMille.size();
            }
        }
        return 1;
      },
      [](std::string_view) {});
  if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
  if (thousandPos >= 0) {
    // Commas after the last integer place scale instead of grouping: "0,," gives scaleAdjust -6,
    // so 1234567 is written as "1".
    if (thousandPos == layout.decimalPos) {
      layout.scaleAdjust -= thousandCount * 3;
    } else {
      layout.grouping = true;
    }
  }
  return layout;
}

std::string Emit(const DecimalDigits& number, bool withSign, std::string_view section, const Layout& layout,
                 const CultureInfo& culture) {
  std::string out;
  if (withSign) out += culture.NegativeSign;

  std::string integerDigits;
  for (int k = 0; k < number.scale; ++k) integerDigits += number.DigitAt(k);
  const int minInteger = layout.MinIntegerDigits();
  if (static_cast<int>(integerDigits.size()) < minInteger) integerDigits.insert(0, minInteger - integerDigits.size(), '0');
  const int total = static_cast<int>(integerDigits.size());
  const std::vector<bool> boundaries =
      layout.grouping ? GroupBoundaries(total, culture.NumberGroupSizes) : std::vector<bool>(total, false);

  const int availableDecimals = std::max(0, static_cast<int>(number.digits.size()) - number.scale);
  // Optional places end with the number's own digits: "0.0##" writes 1.5 as "1.5".
  const int decimalsToWrite =
      std::max(layout.MinDecimalDigits(), std::min(availableDecimals, layout.DecimalPlaces()));

  auto emitInteger = [&](int index) {
    out += integerDigits[static_cast<size_t>(index)];
    const int remaining = total - 1 - index;
    if (remaining > 0 && boundaries[static_cast<size_t>(remaining)]) out += culture.NumberGroupSeparator;
  };
  // Integer digits beyond the places go out at the first place: 1234 in "0-00" has excess 1 and
  // gives "12-34". A negative excess makes that many leading places write nothing.
  const int excess = total - layout.IntegerPlaces();
  bool flushed = false;
  auto flushExcess = [&] {
    if (flushed) return;
    flushed = true;
    for (int k = 0; k < excess; ++k) emitInteger(k);
  };

  int integerSeen = 0;
  int decimalSeen = 0;
  bool pastPoint = false;
  Walk(
      section,
      [&](size_t i) -> size_t {
        const char ch = section[i];
        if (ch == '#' || ch == '0') {
          if (!pastPoint) {
            flushExcess();
            const int index = excess + integerSeen++;
            if (index >= 0) emitInteger(index);
          } else {
            if (decimalSeen < decimalsToWrite) out += number.DigitAt(number.scale + decimalSeen);
            ++decimalSeen;
          }
        } else if (ch == '.') {
          // The flush is needed here too, since ".00" has no integer place and must still write 12
          // as "12.00". A second point is dropped.
          if (!pastPoint) {
            flushExcess();
            pastPoint = true;
            if (decimalsToWrite > 0) out += culture.NumberDecimalSeparator;
          }
        } else if (ch == '%') {
          out += culture.PercentSymbol;
        } else if (section.substr(i, kPerMille.size()) == kPerMille) {
          out += culture.PerMilleSymbol;
          return kPerMille.size();
        } else if (ch != ',') {
          out += ch;
        }
        return 1;
      },
      [&](std::string_view text) { out += text; });
  return out;
}

}  // namespace

std::string CustomNumberFormat::Format(DecimalDigits number, std::string_view format, const CultureInfo& culture) {
  const std::vector<std::string_view> sections = SplitSections(format);
  // A missing or empty section falls back to the first one.
  auto pick = [&](size_t which) { return which < sections.size() && !sections[which].empty() ? which : 0; };

  size_t chosen = pick(number.IsZero() ? 2 : number.negative ? 1 : 0);
  Layout layout = Analyze(sections[chosen]);
  number.Shift(layout.scaleAdjust);
  // The count covers all integer digits plus the decimal places, so it must use the scale as it is
  // after the shift.
  number.RoundTo(number.scale + layout.DecimalPlaces());
  // With three sections, 0.004 in "0.00" rounds to zero and moves to the third. The new section's
  // scale needs no second shift, as zero has none.
  if (number.IsZero() && chosen != pick(2)) {
    chosen = pick(2);
    layout = Analyze(sections[chosen]);
  }
  // The sign is added only with the first section; the negative section brings its own text. A
  // negative number that rounded to zero has already lost its sign.
  return Emit(number, number.negative && chosen == 0, sections[chosen], layout, culture);
}

}  // namespace Framework
