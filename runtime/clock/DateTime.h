#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QZ {

// A plain calendar value without a time zone (year, month, day, time of day
// down to 100 ns ticks), counted from 0001-01-01 00:00:00 like the original
// platform's date-time. The game clock reads every such value as UTC+8.
class DateTime {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
  // Ticks from 0001-01-01 to 1970-01-01.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);

  int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(TimeOfDayTicks() / (3600 * TicksPerSecond)); }
  int Minute() const { return static_cast<int>(TimeOfDayTicks() / (60 * TicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(TimeOfDayTicks() / TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(TimeOfDayTicks() / TicksPerMillisecond % 1000); }
  // Sunday 0, Monday 1 ... Saturday 6.
  int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
  DateTime Date() const { return DateTime(ticks_ - TimeOfDayTicks()); }
  int64_t TimeOfDayTicks() const { return ticks_ % TicksPerDay; }
  static int DaysInMonth(int year, int month);

  DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks); }
  DateTime AddSeconds(int64_t seconds) const { return AddTicks(seconds * TicksPerSecond); }
  DateTime AddMilliseconds(int64_t millis) const { return AddTicks(millis * TicksPerMillisecond); }

  // "yyyy-MM-dd HH:mm:ss", with " fff" when withMillis.
  std::string ToString(bool withMillis = false) const;

  // The stored form "yyyy-MM-dd HH:mm:ss" (also with "/" between the date
  // parts, one-digit fields and an optional " fff" or ".fff"); nothing for
  // any other text.
  static std::optional<DateTime> Parse(std::string_view text);
  // Exactly "yyyy-MM-dd HH:mm:ss fff".
  static std::optional<DateTime> ParseExactWithMillis(std::string_view text);

  friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  int64_t ticks_ = 0;
};

}  // namespace QZ
