/*
 * Checks how composite format strings are split into items, how cultures are looked up by name,
 * and how time spans turn into text. Format parses the string, hands each argument with its item
 * format to the formatter of its type, then applies the alignment. The current culture is shared
 * state, used when no culture is passed, so a test that changes it has to put the invariant one
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/FormatException.h"
#include "framework/utility/TextFormat.h"
#include "framework/utility/TimeSpan.h"
#include "support/LogCapture.h"

namespace {

using Framework::CultureInfo;
using Framework::FormatException;
using Framework::TextFormat;
using Framework::TimeSpan;

TEST(FormatComposite, ItemsAlignmentAndEscapedBraces) {
  EXPECT_EQ(TextFormat::Format("{0} and {1:D2}", 7, 3), "7 and 03");
  EXPECT_EQ(TextFormat::Format("{0}{1}.action", "http://host/", std::string("hotter")), "http://host/hotter.action");
  EXPECT_EQ(TextFormat::Format("{1} {0}", "a", "b"), "b a");
  EXPECT_EQ(TextFormat::Format("{0}/{1}", 3, 10.5f), "3/10.5");
  // Read from the left, the first two braces give a literal "{", then {0} gives 5, and the last
  // two braces give "}".
  EXPECT_EQ(TextFormat::Format("{{{0}}}", 5), "{5}");
  EXPECT_EQ(TextFormat::Format("{{0}}"), "{0}");
  EXPECT_EQ(TextFormat::Format("{0,5}|{1,-4}|", 42, "ab"), "   42|ab  |");
  // Spaces around the index and the width are accepted. The item format works first, 7 to "07",
  // and the padding then fills up to 3.
  EXPECT_EQ(TextFormat::Format("{0 , 3 :D2}", 7), " 07");
  // Width counts characters and not UTF-8 bytes. The sign takes three bytes, so counting bytes
  // would add no padding here.
  EXPECT_EQ(TextFormat::Format("{0,3}", "天"), "  天");
  EXPECT_EQ(TextFormat::Format("{0:D}天 {1:D2}:{2:D2}:{3:D2}", 1, 1, 1, 1), "1天 01:01:01");
  EXPECT_EQ(TextFormat::Format("<color=#{0}>{1}</color>", "FF0000", "x"), "<color=#FF0000>x</color>");
  EXPECT_EQ(TextFormat::Format("{0}", nullptr), "");
  EXPECT_EQ(TextFormat::Format("no items"), "no items");
}

// One argument is passed, so "{1}" is well formed but points past the end, and it fails with the
// same exception as broken syntax.
TEST(FormatComposite, MalformedFormatStringsThrow) {
  const std::vector<const char*> formats{"{",     "}",     "{0",    "{a}",  "{1}",   "{0:D2", "{0,}",
                                         "{0,x}", "x}y",   "{-1}",  "{0 x}", "{0:{}", "{9999999}"};
  for (const char* format : formats) {
    EXPECT_THROW(TextFormat::Format(format, 5), FormatException) << format;
  }
}

TEST(FormatComposite, CurrentCultureIsUsedUnlessOneIsGiven) {
  EXPECT_EQ(TextFormat::Format("{0:N1}", 1234.25), "1,234.3");  // invariant at start
  CultureInfo::SetCurrent(CultureInfo::Get("id-ID"));
  EXPECT_EQ(TextFormat::Format("{0:N1}", 1234.25), "1.234,3");
  EXPECT_EQ(TextFormat::Format(CultureInfo::Get("en-US"), "{0:P2}", 0.125), "12.50%");
  // Later tests in this process would otherwise get Indonesian separators from calls that name no
  // culture.
  CultureInfo::SetCurrent(CultureInfo::Invariant());
}

TEST(FormatCulture, NamesMapToTheTablesCultures) {
  EXPECT_TRUE(CultureInfo::Get("").IsInvariant());
  // Names are normalised before the lookup: the older language code "in" becomes "id", and "en_us"
  // below shows that underscore and letter case do not matter.
  EXPECT_EQ(CultureInfo::Get("in-ID").Name, "id-ID");
  EXPECT_EQ(CultureInfo::Get("in-ID").NumberDecimalSeparator, ",");
  EXPECT_EQ(CultureInfo::Get("en_us").Name, "en-US");
  // Group sizes count from the decimal point: three digits first, then pairs.
  EXPECT_EQ(CultureInfo::Get("hi").NumberGroupSizes, (std::vector<int>{3, 2}));
  const CultureInfo egypt = CultureInfo::Get("ar-EG");
  EXPECT_EQ(egypt.Name, "ar-EG");
  EXPECT_EQ(egypt.NumberDecimalSeparator, "\u066B");
  EXPECT_EQ(CultureInfo::Get("id-ID").TimeSeparator, ".");
}

TEST(FormatCulture, UnknownCultureFallsBackToInvariantWithAWarning) {
  Testing::LogCapture logs;
  const CultureInfo culture = CultureInfo::Get("xx-YY");
  EXPECT_TRUE(culture.IsInvariant());
  EXPECT_EQ(logs.Count(Engine::LogType::Warning, "xx-YY"), 1);
}

struct SpanCase {
  TimeSpan value;
  const char* format;
  const char* expected;
};

TEST(FormatTimeSpan, StandardAndCustomForms) {
  // 3725 s is 1 h 2 min 5 s, and 90061 s is one day and 1 h 1 min 1 s. Custom forms drop the minus
  // sign while "c" keeps it. "ff" prints trailing zeros and "FF" drops them, so a whole second
  // leaves nothing after "ss". 59.9996 s prints as a full minute, so it is rounded before it is
  // split into fields.
  const std::vector<SpanCase> cases{
      {TimeSpan::FromSeconds(3725), "hh\\:mm\\:ss", "01:02:05"},
      {TimeSpan::FromSeconds(90061), "hh\\:mm\\:ss", "01:01:01"},  // the day is not part of hh
      {TimeSpan::FromSeconds(3725), "mm\\:ss", "02:05"},
      {TimeSpan::FromSeconds(-3725), "hh\\:mm\\:ss", "01:02:05"},
      {TimeSpan::FromSeconds(90061), "d\\.hh", "1.01"},
      {TimeSpan::FromSeconds(3725), "hh':'mm", "01:02"},
      {TimeSpan::FromSeconds(3725), "%h", "1"},
      {TimeSpan::FromMilliseconds(1500), "ss\\.ff", "01.50"},
      {TimeSpan::FromSeconds(1), "ssFF", "01"},
      {TimeSpan::FromSeconds(90061), "", "1.01:01:01"},
      {TimeSpan::FromSeconds(90061), "c", "1.01:01:01"},
      {TimeSpan::FromSeconds(-3725), "c", "-01:02:05"},
      {TimeSpan::FromMilliseconds(1500), "c", "00:00:01.5000000"},
      {TimeSpan::FromMilliseconds(1500), "g", "0:00:01.5"},
      {TimeSpan::FromMilliseconds(1500), "G", "0:00:00:01.5000000"},
      {TimeSpan::FromSeconds(59.9996), "hh\\:mm\\:ss", "00:01:00"},
  };
  for (const SpanCase& c : cases) {
    EXPECT_EQ(TextFormat::ToString(c.value, c.format, CultureInfo::Invariant()), c.expected) << c.format;
  }
  EXPECT_EQ(TextFormat::Format("{0:hh\\:mm\\:ss}", TimeSpan(1, 2, 5)), "01:02:05");
  // "g" takes its decimal separator from the culture, while the colons stay.
  EXPECT_EQ(TimeSpan::FromMilliseconds(1500).ToString("g", CultureInfo::Get("id-ID")), "0:00:01,5");
}

TEST(FormatTimeSpan, MalformedFormsThrow) {
  // Literal colons need a backslash or quotes. A single letter is read as the name of a standard
  // form, so "h" alone fails where "%h" works.
  for (const char* format : {"hh:mm", "hhh", "h", "x", "\\", "'abc", "%", "ffffffff", "ddddddddd"}) {
    EXPECT_THROW(TimeSpan::FromSeconds(5).ToString(format), FormatException) << format;
  }
  // These two fail while the span is being built, before a format is involved, hence the standard
  // exceptions.
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
}

}  // namespace
