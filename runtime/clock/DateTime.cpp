/*
 * Converts between tick counts, calendar fields and text. Both directions go through a day count
 * from 0001-01-01: FromParts turns a date into days and adds the time of day, while Year, Month,
 * Day and ToString split the day count back with CivilFromDays. Parse moves one shared position
 * through the text and calls FromParts only after Valid has accepted the fields, because FromParts
 * checks nothing itself.
 */
#include "runtime/clock/DateTime.h"

#include <cctype>
#include <cstdio>

namespace QZ {

namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
  // January and February count as months of the year before, so a leap day falls at the end of the
  // shifted year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // March is month 0 here, and (153 * month + 2) / 5 gives the days before a month: for April, 155
  // / 5 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Days from 1970-01-01, then shifted to 0001-01-01.
  return era * 146097 + doe - 719468 + 719162;
}

struct Civil {
  int year, month, day;
};

// The inverse of DaysFromCivil: day 0 becomes z = 306, then year 0, month index 10, and so
// 0001-01-01.
Civil CivilFromDays(int64_t daysFrom0001) {
  const int64_t z = daysFrom0001 - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

// Reads 1..maxDigits digits at `pos`.
bool ReadNumber(std::string_view text, size_t& pos, int maxDigits, int& value) {
  int digits = 0;
  value = 0;
  // The cast matters for non-ASCII text: isdigit is undefined for a negative char.
  while (pos < text.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  return digits > 0;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// Lower bounds of the time fields need no test, as ReadNumber yields no negative value. The month
// must be tested before DaysInMonth, which uses it as a table index.
bool Valid(int y, int mo, int d, int h, int mi, int s) {
  return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DateTime::DaysInMonth(y, mo) && h < 24 &&
         mi < 60 && s < 60;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const int64_t days = DaysFromCivil(year, month, day);
  return DateTime(days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond +
                  millisecond * TicksPerMillisecond);
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TicksPerDay).day; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string DateTime::ToString(bool withMillis) const {
  const Civil c = CivilFromDays(ticks_ / TicksPerDay);
  char buf[64];  // room for every int the fields can hold
  if (withMillis) {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d %03d", c.year, c.month, c.day, Hour(), Minute(),
                  Second(), Millisecond());
  } else {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
  }
  return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  int y, mo, d, h, mi, s = 0, ms = 0;
  if (!ReadNumber(text, pos, 4, y)) return std::nullopt;
  // The first separator fixes the second, so "2024-05/01" is refused.
  const char sep = pos < text.size() ? text[pos] : '\0';
  if (sep != '-' && sep != '/') return std::nullopt;
  ++pos;
  if (!ReadNumber(text, pos, 2, mo) || !Expect(text, pos, sep) || !ReadNumber(text, pos, 2, d)) return std::nullopt;
  if (!Expect(text, pos, ' ') || !ReadNumber(text, pos, 2, h) || !Expect(text, pos, ':') ||
      !ReadNumber(text, pos, 2, mi))
    return std::nullopt;
  // Seconds may be left out and stay 0, but a colon with no digit after it fails.
  if (pos < text.size() && text[pos] == ':' && !(++pos, ReadNumber(text, pos, 2, s))) return std::nullopt;
  if (pos < text.size() && (text[pos] == ' ' || text[pos] == '.')) {
    ++pos;
    size_t start = pos;
    if (!ReadNumber(text, pos, 3, ms)) return std::nullopt;
    // Pads the fraction to thousandths: ".5" gives 500 and ".05" gives 50.
    for (size_t n = pos - start; n < 3; ++n) ms *= 10;
  }
  while (pos < text.size() && text[pos] == ' ') ++pos;
  // Text left over refuses the whole input, which also catches fields with too many digits.
  if (pos != text.size() || !Valid(y, mo, d, h, mi, s)) return std::nullopt;
  return FromParts(y, mo, d, h, mi, s, ms);
}

std::optional<DateTime> DateTime::ParseExactWithMillis(std::string_view text) {
  // Only length and separators are tested here; digits and ranges are left to Parse.
  if (text.size() != 23 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':' || text[19] != ' ')
    return std::nullopt;
  const auto parsed = Parse(text);
  return parsed;
}

}  // namespace QZ
