#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/clock/DateTime.h"

namespace QZ {

// The game clock. It reads the device's UTC time once (the start mark) and
// then advances with the engine's real time since start-up, so a change of
// the device clock while the game runs has no effect. Calendar questions are
// answered in UTC+8 whatever the device's time zone.
//
// Stored dates are written and read in one invariant form
// "yyyy-MM-dd HH:mm:ss", so a save written under one culture reads back
// under another.
class QZTimeUtils {
 public:
  // 1970-01-01 08:00:00: the UTC+8 epoch.
  static DateTime BeiJingEpoch();

  // --- Clock ---
  // Takes a new start mark from the device's UTC time.
  static void CheckNowTime();
  static bool IsNetTime();
  // Unix time in milliseconds (UTC).
  static int64_t CurrentTimeMillis();
  // The current UTC+8 wall-clock time.
  static DateTime CurrentNetTime();
  static void SetNetTime(int64_t seconds);
  static void SetNetTimeMillis(int64_t millis);

  // --- Conversions (UTC+8) ---
  static DateTime GetDateTime(int64_t seconds);
  static DateTime GetDateTime(std::string_view secondsText);
  static DateTime GetDateTimeM(int64_t millis);
  static DateTime GetDateTimeM(std::string_view millisText);
  static DateTime MillisToDateTime(int64_t millis);
  static int64_t DateTime2SJC(DateTime dateTime);
  // The epoch when the text is empty or unreadable, else the date cut to
  // whole seconds.
  static DateTime GetConvertIntDateTime(std::string_view dateTimeStr);
  static std::string CurrentTime(bool showMillis);
  static std::string CurrentTime(int64_t millis, bool showMillis);
  // Type 1: "y.M.d" of the date `seconds` after the epoch; other types: "".
  static std::string GetShowTime(int64_t seconds, int type);
  static std::string GetShowTime(std::string_view secondsText, int type);
  // Milliseconds from a "yyyy-MM-dd HH:mm:ss fff" time to now (0 when the
  // text has another form).
  static double GetTimeSpan(std::string_view dateTimeStr);
  static double GetTimeSpan(double millis);
  // The same interval as "[-][d.]hh:mm:ss[.fffffff]".
  static std::string GetDataTimeSpan(std::string_view dateTimeStr);

  // --- Calendar tests ---
  static bool IsSameDay(DateTime time1, DateTime time2);
  static bool IsToday(DateTime time);
  static bool IsConsecutiveDay(DateTime time1, DateTime time2);
  static int GetWeekIndexByYear(DateTime dt);

  // --- Rollovers over the key/value store ---
  static bool IsNewDay(bool setDayTime);
  static void SetDayTime();
  static bool IsFirstDay();
  static bool IsNewDay(const std::string& name, bool setDayTime);
  static void SetDayTime(const std::string& name);
  static bool IsNewWeek(const std::string& name, bool setWeekTime);
  static bool IsNewMonth(const std::string& name, bool setMonthTime);
  static bool IsNewYear(const std::string& name, bool setYearTime);

  static constexpr const char* DayTimeKey = "DayTime";
};

}  // namespace QZ
