/*
 * Tables of texts and expected results fix the grammar that NumberParse accepts for integers,
 * floating values and booleans. Text that does not match yields an empty optional rather than an
 * exception or a partial result. The forms taking a CultureInfo swap the decimal and group
 * separators and accept direction marks before the sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/NumberParse.h"

namespace {

using Framework::CultureInfo;
using Framework::NumberParse;

// Surrounding whitespace and one sign are accepted, while group separators, hex and trailing
// characters are not. A value out of range gives no value instead of wrapping: 2147483647 passes
// and 2147483648 fails.
TEST(NumberParse, IntegersAreStrict) {
  const std::vector<std::pair<const char*, std::optional<int32_t>>> cases{
      {"42", 42},
      {" -7 ", -7},
      {"\t+3\r\n", 3},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"--1", std::nullopt},
      {"0x10", std::nullopt},
  };
  // The quotes keep the empty and whitespace-only cases readable in a failure message.
  for (const auto& [text, expected] : cases) EXPECT_EQ(NumberParse::ParseInt(text), expected) << "'" << text << "'";
  EXPECT_EQ(NumberParse::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(NumberParse::ParseInt64("9223372036854775808"), std::nullopt);
}

// Out of range differs from the integer rule: too large becomes infinity and too small becomes
// zero. Commas between digits are skipped, so "1,000.25" is 1000.25, but a leading comma is
// refused.
TEST(NumberParse, FloatingValuesInTheInvariantCulture) {
  const std::vector<std::pair<const char*, std::optional<double>>> cases{
      {"0.7", 0.7},
      {" -1.5 ", -1.5},
      {"1e3", 1000.0},
      {"1.5E-2", 0.015},
      {"+.5", 0.5},
      {"5.", 5.0},
      {"1,000.25", 1000.25},
      {"1e400", std::numeric_limits<double>::infinity()},
      {"-1e400", -std::numeric_limits<double>::infinity()},
      {"1e-400", 0.0},
      {"Infinity", std::numeric_limits<double>::infinity()},
      {"-infinity", -std::numeric_limits<double>::infinity()},
      {"", std::nullopt},
      {".", std::nullopt},
      {",5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1.5f", std::nullopt},
      {"inf", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(NumberParse::ParseDouble(text), expected) << "'" << text << "'";
  // NaN never equals itself, so it cannot go through the table's equality check.
  EXPECT_TRUE(std::isnan(*NumberParse::ParseDouble("nan")));
  EXPECT_EQ(NumberParse::ParseFloat("0.7"), 0.7f);
  EXPECT_EQ(NumberParse::ParseFloat("3.40282356e38"), 3.4028235e38f);  // rounds to the largest float
  // The halfway point between the largest float and 2^128 is about 3.40282357e38; this text lies
  // above it, the one before lies below.
  EXPECT_EQ(NumberParse::ParseFloat("3.4028236e38"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(NumberParse::ParseFloat("1e39"), std::numeric_limits<float>::infinity());
  // The smallest denormal is about 1.4e-45. 1e-45 is more than half of that and rounds up to it,
  // while 1e-50 rounds to zero.
  EXPECT_EQ(NumberParse::ParseFloat("1e-45"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(NumberParse::ParseFloat("1e-50"), 0.0f);
}

TEST(NumberParse, CultureFormsReadTheCulturesSeparators) {
  const CultureInfo indonesian = CultureInfo::Get("id-ID");
  EXPECT_EQ(NumberParse::ParseDouble("0,7", indonesian), 0.7);
  EXPECT_EQ(NumberParse::ParseDouble("1.234,5", indonesian), 1234.5);
  // Group sizes are not checked, so dropping the separator leaves "07", which is 7.
  EXPECT_EQ(NumberParse::ParseDouble("0.7", indonesian), 7.0);  // "." groups digits there
  EXPECT_EQ(NumberParse::ParseDouble("0,7"), 7.0);  // and "," in the invariant culture
  const CultureInfo arabic = CultureInfo::Get("ar");
  // U+061C is an invisible direction mark before the minus sign, and U+066B is the Arabic decimal
  // separator.
  EXPECT_EQ(NumberParse::ParseDouble("\u061C-1\u066B5", arabic), -1.5);
  EXPECT_EQ(NumberParse::ParseInt("\u200E-12", CultureInfo::Get("ur-PK")), -12);
  // The plain minus without the mark must keep working in the same culture.
  EXPECT_EQ(NumberParse::ParseInt("-12", CultureInfo::Get("ur-PK")), -12);
}

TEST(NumberParse, BoolIsTrueOrFalseInAnyCase) {
  const std::vector<std::pair<const char*, std::optional<bool>>> cases{
      {"True", true}, {"false", false}, {" TRUE ", true}, {"fAlSe\n", false},
      {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"Truee", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(NumberParse::ParseBool(text), expected) << "'" << text << "'";
}

}  // namespace
