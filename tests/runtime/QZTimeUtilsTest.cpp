/*
 * Checks the calendar, the new day, month and year tests and the reading of stored dates, all
 * against a clock the test controls. StartAt sets the device's UTC time and has QZTimeUtils take
 * it as its starting point; after that, time moves through clock->Advance. The day, month and year
 * tests compare the current UTC+8 date with a text kept in QZDictionaryData under a key, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "runtime/clock/QZTimeUtils.h"
#include "runtime/store/QZDictionaryData.h"
#include "RuntimeTest.h"

namespace {

using QZ::DateTime;
using QZ::QZTimeUtils;

// A UTC instant as the device reports it.
Engine::TimeSource::UtcTime Utc(int y, int mo, int d, int h, int mi = 0) {
  // A tick is 100 nanoseconds, and subtracting UnixEpochTicks moves the count to the epoch of
  // system_clock.
  const int64_t ticks = DateTime::FromParts(y, mo, d, h, mi).Ticks() - DateTime::UnixEpochTicks;
  return Engine::TimeSource::UtcTime(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::nanoseconds(ticks * 100)));
}

class QZTimeUtilsTest : public Testing::RuntimeTest {
 protected:
  // Setting the clock alone is not enough: without CheckNowTime the calendar keeps running from
  // its earlier starting point.
  void StartAt(Engine::TimeSource::UtcTime utc) {
    clock->SetUtcNow(utc);
    QZTimeUtils::CheckNowTime();
  }
  QZ::QZDictionaryData& Store() { return QZ::QZDictionaryData::Instance(); }
};

TEST_F(QZTimeUtilsTest, CalendarIsUtcPlusEightAndAdvancesWithRealTimeOnly) {
  // 23:30 UTC plus eight hours is 07:30 on the next day, so the local date already differs from
  // the UTC date.
  StartAt(Utc(2026, 5, 1, 23, 30));
  EXPECT_EQ(QZTimeUtils::CurrentNetTime().ToString(), "2026-05-02 07:30:00");
  EXPECT_TRUE(QZTimeUtils::IsToday(DateTime::FromParts(2026, 5, 2, 1)));

  clock->SetUtcNow(Utc(2030, 1, 1, 0));  // the device clock changes while running
  clock->Advance(90.0);
  EXPECT_EQ(QZTimeUtils::CurrentNetTime().ToString(), "2026-05-02 07:31:30");
  // The milliseconds stay in UTC, so the expected instant is 23:31:30 on May 1, not the UTC+8
  // reading.
  EXPECT_EQ(QZTimeUtils::CurrentTimeMillis(), (DateTime::FromParts(2026, 5, 1, 23, 31, 30).Ticks() -
                                               DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond);
}

TEST_F(QZTimeUtilsTest, IsNewDayOnFirstRunSameDayAcrossMidnightAndUnreadableDate) {
  AddSettings();
  StartAt(Utc(2026, 3, 10, 15, 0));  // 23:00 UTC+8
  // With false the current date is not saved, so the entry stays empty and IsFirstDay below still
  // holds.
  EXPECT_TRUE(QZTimeUtils::IsNewDay(false));
  EXPECT_EQ(Store().GetDictionary("DayTime")->mValue, "");  // read stores the empty default
  EXPECT_TRUE(QZTimeUtils::IsFirstDay());

  EXPECT_TRUE(QZTimeUtils::IsNewDay(true));
  EXPECT_EQ(Store().GetValue("DayTime", ""), "2026-03-10 23:00:00");
  clock->Advance(30 * 60);  // 23:30 UTC+8
  EXPECT_FALSE(QZTimeUtils::IsNewDay(true));
  clock->Advance(31 * 60);  // 00:01 UTC+8, still 16:01 UTC on the same UTC day
  // This call saves the new date, which is why the same call right after it returns false.
  EXPECT_TRUE(QZTimeUtils::IsNewDay(true));
  EXPECT_FALSE(QZTimeUtils::IsNewDay(true));

  Store().SetValue("DayTime", "10/03/2026 23:00");  // another culture's text: not readable
  EXPECT_TRUE(QZTimeUtils::IsNewDay(false));
}

TEST_F(QZTimeUtilsTest, StoredDatesReadTheInvariantForm) {
  struct Case {
    const char* text;
    const char* read;
  };
  // Text that is no valid date, such as February 30, reads as the Unix epoch, shown as 08:00
  // because of the eight-hour offset.
  for (const Case& c : {Case{"2026-03-10 23:00:00", "2026-03-10 23:00:00"},
                        Case{"2026/3/1 7:05:09", "2026-03-01 07:05:09"}, Case{"", "1970-01-01 08:00:00"},
                        Case{"2026-02-30 10:00:00", "1970-01-01 08:00:00"}, Case{"garbage", "1970-01-01 08:00:00"}})
    EXPECT_EQ(QZTimeUtils::GetConvertIntDateTime(c.text).ToString(), c.read) << c.text;
}

TEST_F(QZTimeUtilsTest, WeekMonthAndShowTime) {
  EXPECT_EQ(QZTimeUtils::GetWeekIndexByYear(DateTime::FromParts(2024, 1, 1)), 1);  // 2024 starts on a Monday
  EXPECT_EQ(QZTimeUtils::GetWeekIndexByYear(DateTime::FromParts(2024, 1, 8)), 2);
  EXPECT_EQ(QZTimeUtils::GetShowTime(0, 1), "1970.1.1");
  EXPECT_EQ(QZTimeUtils::GetShowTime(0, 2), "");

  AddSettings();
  StartAt(Utc(2026, 3, 10, 4));
  EXPECT_TRUE(QZTimeUtils::IsNewMonth("M", true));
  EXPECT_FALSE(QZTimeUtils::IsNewMonth("M", true));
  Store().SetValue("M", "2025-03-01 00:00:00");  // same month number, other year
  EXPECT_FALSE(QZTimeUtils::IsNewMonth("M", false));
  // The year test reads the same stored entry "M" as the month test and finds 2025 against 2026.
  EXPECT_TRUE(QZTimeUtils::IsNewYear("M", false));
}

}  // namespace
