/*
 * Keeps one process-wide time base and computes the current time as that base plus the engine time
 * elapsed since the start mark. The base is the device's UTC time until a server time is set.
 * Readers go through Marked, which takes the mark on first use. Calendar results start from
 * BeiJingEpoch and are therefore in UTC+8. The rollover tests compare the current time with text
 * kept in QZDictionaryData and can store the new time in the same call.
 */
#include "runtime/clock/QZTimeUtils.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/time/Loop.h"
#include "runtime/core/EngineRun.h"
#include "runtime/log/QZDebug.h"
#include "runtime/store/QZDictionaryData.h"

namespace QZ {

namespace {

// The reset on a new engine run replaces this as a whole; marked is then false, so the next read
// takes a fresh mark.
struct ClockState {
  bool marked = false;
  bool isNetTime = false;
  int64_t startTime = 0;  // device UTC at the start mark, ticks since 1970-01-01 UTC
  int64_t netTime = 0;    // server time, ticks since 1970-01-01 UTC
  float checkTimeSinceStart = 0.0f;
};

ClockState& State() {
  static ClockState state;
  // The static initialiser runs once, so the reset is registered a single time however often State
  // is called.
  static const bool registered = [] {
    OnNewEngineRun([] { state = ClockState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

// Gives the state with a mark taken. Code that reads a base or the elapsed time should come
// through here, not through State.
ClockState& Marked() {
  ClockState& s = State();
  if (!s.marked) QZTimeUtils::CheckNowTime();
  return s;
}

float ElapsedSeconds(const ClockState& s) {
  return static_cast<float>(Engine::Loop::timeSource().RealtimeSinceStartup()) - s.checkTimeSinceStart;
}

int64_t BaseTicks(const ClockState& s) { return s.isNetTime ? s.netTime : s.startTime; }

int64_t ParseInt64(std::string_view text, const char* what) {
  int64_t value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end pointer test refuses trailing text such as "12a". A leading space, a plus sign or an
  // overflowing number fails as well, and the caller goes on with 0.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
    QZDebug::Error(std::string(what) + " is not a number: " + std::string(text));
    return 0;
  }
  return value;
}

}  // namespace

// The 8 hours are the whole time zone handling: Unix time added to this value reads as UTC+8 wall
// time, so second 0 is 08:00.
DateTime QZTimeUtils::BeiJingEpoch() { return DateTime::FromParts(1970, 1, 1, 8); }

void QZTimeUtils::CheckNowTime() {
  // Uses State because Marked calls this function while no mark exists, and the two would recurse.
  ClockState& s = State();
  s.marked = true;
  // A new mark drops the server base, so the device time counts until a server time is set again.
  s.isNetTime = false;
  const auto since = Engine::Loop::timeSource().UtcNow().time_since_epoch();
  // Nanoseconds divided by 100 are ticks, the unit of both bases.
  s.startTime = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  s.checkTimeSinceStart = static_cast<float>(Engine::Loop::timeSource().RealtimeSinceStartup());
}

bool QZTimeUtils::IsNetTime() { return Marked().isNetTime; }

int64_t QZTimeUtils::CurrentTimeMillis() {
  const ClockState& s = Marked();
  return BaseTicks(s) / DateTime::TicksPerMillisecond + static_cast<int64_t>(ElapsedSeconds(s) * 1000.0f);
}

DateTime QZTimeUtils::CurrentNetTime() {
  const ClockState& s = Marked();
  return BeiJingEpoch().AddTicks(BaseTicks(s) + static_cast<int64_t>(ElapsedSeconds(s) * 10'000'000.0f));
}

void QZTimeUtils::SetNetTime(int64_t seconds) {
  ClockState& s = Marked();
  s.netTime = seconds * DateTime::TicksPerSecond;
  s.isNetTime = true;
}

void QZTimeUtils::SetNetTimeMillis(int64_t millis) {
  ClockState& s = Marked();
  s.netTime = millis * DateTime::TicksPerMillisecond;
  s.isNetTime = true;
}

DateTime QZTimeUtils::GetDateTime(int64_t seconds) { return BeiJingEpoch().AddSeconds(seconds); }
DateTime QZTimeUtils::GetDateTime(std::string_view secondsText) {
  return GetDateTime(ParseInt64(secondsText, "GetDateTime"));
}
// Integer division cuts to whole seconds: 1999 gives second 1. MillisToDateTime keeps the
// milliseconds.
DateTime QZTimeUtils::GetDateTimeM(int64_t millis) { return GetDateTime(millis / 1000); }
DateTime QZTimeUtils::GetDateTimeM(std::string_view millisText) {
  return GetDateTimeM(ParseInt64(millisText, "GetDateTimeM"));
}
DateTime QZTimeUtils::MillisToDateTime(int64_t millis) { return BeiJingEpoch().AddMilliseconds(millis); }

// The inverse of MillisToDateTime: 1970-01-01 08:00:01 gives 1000. Ticks below a millisecond are
// dropped.
int64_t QZTimeUtils::DateTime2SJC(DateTime dateTime) {
  return (dateTime.Ticks() - BeiJingEpoch().Ticks()) / DateTime::TicksPerMillisecond;
}

DateTime QZTimeUtils::GetConvertIntDateTime(std::string_view dateTimeStr) {
  if (dateTimeStr.empty()) return BeiJingEpoch();
  const auto parsed = DateTime::Parse(dateTimeStr);
  if (!parsed) return BeiJingEpoch();
  // Removes the fraction that Parse accepts, leaving the precision SetDayTime stores.
  return DateTime(parsed->Ticks() - parsed->Ticks() % DateTime::TicksPerSecond);
}

std::string QZTimeUtils::CurrentTime(bool showMillis) { return CurrentNetTime().ToString(showMillis); }
std::string QZTimeUtils::CurrentTime(int64_t millis, bool showMillis) {
  return GetDateTimeM(millis).ToString(showMillis);
}

std::string QZTimeUtils::GetShowTime(int64_t seconds, int type) {
  if (type != 1) return {};
  const DateTime d = GetDateTime(seconds);
  // Month and day are not padded, as in "2024.5.1".
  return std::to_string(d.Year()) + "." + std::to_string(d.Month()) + "." + std::to_string(d.Day());
}
std::string QZTimeUtils::GetShowTime(std::string_view secondsText, int type) {
  return GetShowTime(ParseInt64(secondsText, "GetShowTime"), type);
}

double QZTimeUtils::GetTimeSpan(std::string_view dateTimeStr) {
  const auto from = DateTime::ParseExactWithMillis(dateTimeStr);
  if (!from) {
    QZDebug::Error("GetTimeSpan: not a \"yyyy-MM-dd HH:mm:ss fff\" time: " + std::string(dateTimeStr));
    return 0.0;
  }
  // Positive for a time in the past. Both sides are UTC+8 values, so the offset cancels out.
  return static_cast<double>(CurrentNetTime().Ticks() - from->Ticks()) / DateTime::TicksPerMillisecond;
}

// Here the argument is Unix time in milliseconds, the same scale as CurrentTimeMillis.
double QZTimeUtils::GetTimeSpan(double millis) { return static_cast<double>(CurrentTimeMillis()) - millis; }

std::string QZTimeUtils::GetDataTimeSpan(std::string_view dateTimeStr) {
  const auto from = DateTime::ParseExactWithMillis(dateTimeStr);
  if (!from) {
    QZDebug::Error("GetDataTimeSpan: not a \"yyyy-MM-dd HH:mm:ss fff\" time: " + std::string(dateTimeStr));
    return "00:00:00";
  }
  int64_t ticks = CurrentNetTime().Ticks() - from->Ticks();
  std::string out = ticks < 0 ? "-" : "";
  // The sign is written first and then removed, so that no part below comes out negative. A span
  // of 90061.5 seconds gives "1.01:01:01.5000000".
  ticks = std::llabs(ticks);
  const int64_t days = ticks / DateTime::TicksPerDay;
  const int64_t rest = ticks % DateTime::TicksPerDay;
  char buf[48];
  if (days > 0) out += std::to_string(days) + ".";
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(rest / (3600 * DateTime::TicksPerSecond)),
                static_cast<long long>(rest / (60 * DateTime::TicksPerSecond) % 60),
                static_cast<long long>(rest / DateTime::TicksPerSecond % 60));
  out += buf;
  if (const int64_t fraction = rest % DateTime::TicksPerSecond; fraction != 0) {
    std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
    out += buf;
  }
  return out;
}

bool QZTimeUtils::IsSameDay(DateTime time1, DateTime time2) { return time1.Date() == time2.Date(); }
bool QZTimeUtils::IsToday(DateTime time) { return IsSameDay(time, CurrentNetTime()); }

bool QZTimeUtils::IsConsecutiveDay(DateTime time1, DateTime time2) {
  // Counts full 24-hour periods, not midnights: true while the times are less than 48 hours apart,
  // in either order, including two times on one day.
  return std::llabs((time1.Ticks() - time2.Ticks()) / DateTime::TicksPerDay) < 2;
}

int QZTimeUtils::GetWeekIndexByYear(DateTime dt) {
  const DateTime start = DateTime::FromParts(dt.Year(), 1, 1);
  const int a = start.DayOfWeek();
  const double days = static_cast<double>(dt.Ticks() - start.Ticks()) / DateTime::TicksPerDay;
  const int b = static_cast<int>(std::round(days));
  const int c = dt.DayOfWeek();
  // Weeks start on Monday and the one holding January 1 is week 1. Monday 2024-01-01 gives (0 + 1
  // - 7 - 1 + 14) / 7 = 1, and January 8 gives 2. From noon on, rounding raises b by one, but the
  // division absorbs it because the sum is otherwise a multiple of 7.
  return ((a != 0 ? b + a - 7 : b) - (c != 0 ? c : 7) + 14) / 7;
}

bool QZTimeUtils::IsNewDay(bool setDayTime) { return IsNewDay(DayTimeKey, setDayTime); }
void QZTimeUtils::SetDayTime() { SetDayTime(DayTimeKey); }
// True until something is stored under DayTimeKey, so ask before SetDayTime or IsNewDay(true)
// runs.
bool QZTimeUtils::IsFirstDay() { return QZDictionaryData::Instance().GetValue(DayTimeKey, "").empty(); }

bool QZTimeUtils::IsNewDay(const std::string& name, bool setDayTime) {
  const std::string text = QZDictionaryData::Instance().GetValue(name, "");
  // Any other date counts as new, an earlier one too. Unreadable text becomes the 1970 epoch and
  // so counts as new as well.
  const bool isNew = text.empty() || !IsToday(GetConvertIntDateTime(text));
  // Without the store, later calls go on answering true for the same day.
  if (isNew && setDayTime) SetDayTime(name);
  return isNew;
}

void QZTimeUtils::SetDayTime(const std::string& name) {
  QZDictionaryData::Instance().SetValue(name, CurrentNetTime().ToString());
}

namespace {

// Shared rule of the week, month and year rollovers: the stored number (-1
// for an empty text) against the current one; the current time is stored
// when they differ and `set` asks for it.
template <class NumberOf>
bool IsNewPeriod(const std::string& name, bool set, NumberOf numberOf) {
  QZDictionaryData& store = QZDictionaryData::Instance();
  const std::string text = store.GetValue(name, "");
  // Read once, so the number compared and the text stored come from the same moment.
  const DateTime now = QZTimeUtils::CurrentNetTime();
  // Weeks, months and years start at 1, so -1 matches none and an empty entry counts as new.
  const int stored = text.empty() ? -1 : numberOf(QZTimeUtils::GetConvertIntDateTime(text));
  const bool isNew = stored != numberOf(now);
  if (isNew && set) store.SetValue(name, now.ToString());
  return isNew;
}

}  // namespace

bool QZTimeUtils::IsNewWeek(const std::string& name, bool setWeekTime) {
  return IsNewPeriod(name, setWeekTime, [](DateTime d) { return GetWeekIndexByYear(d); });
}
bool QZTimeUtils::IsNewMonth(const std::string& name, bool setMonthTime) {
  return IsNewPeriod(name, setMonthTime, [](DateTime d) { return d.Month(); });
}
bool QZTimeUtils::IsNewYear(const std::string& name, bool setYearTime) {
  return IsNewPeriod(name, setYearTime, [](DateTime d) { return d.Year(); });
}

}  // namespace QZ
