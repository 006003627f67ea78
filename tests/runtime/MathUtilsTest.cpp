/*
 * Pins down the number formatting and parsing helpers through tables of inputs and expected
 * results, then list extremes and the expected number of tries for a growing chance. Bad input is
 * part of the contract: it comes back unchanged, gives NaN or leaves the result empty, and several
 * cases also count the logged error. The current culture is shared state that affects money texts,
 * so the fixture restores it after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/utility/CultureInfo.h"
#include "runtime/util/GrowChanceExpectationCalculater.h"
#include "runtime/util/MathUtils.h"
#include "support/EngineTest.h"

namespace {

using QZ::MathUtils;

class MathUtilsTest : public Testing::EngineTest {
 protected:
  // The culture goes back to invariant even when an expectation fails; otherwise the decimal comma
  // set by the dollar test could leak into later texts.
  void TearDown() override {
    Framework::CultureInfo::SetCurrent(Framework::CultureInfo::Invariant());
    EngineTest::TearDown();
  }
};

TEST_F(MathUtilsTest, UnitTextsAtThePowersOfAThousand) {
  struct Case {
    double value;
    int digit;
    const char* text;
  };
  // The unit is chosen from the unrounded value, so 999999 stays in K although it rounds up. Exact
  // multiples show no decimals. 1e27 is the ninth power of a thousand; from the tenth on the
  // suffix is a letter pair: aa, then ab.
  for (const Case& c : std::vector<Case>{{0, 1, "0"},
                                         {999, 1, "999"},
                                         {1000, 1, "1K"},
                                         {1500, 1, "1.5K"},
                                         {999999, 1, "1000.0K"},  // 999.999 shown with one decimal
                                         {1e6, 1, "1M"},
                                         {1234567, 1, "1.2M"},
                                         {1234567, 2, "1.23M"},
                                         {1234567, 3, "1.235M"},
                                         {1234567, 4, "1234567"},  // no such decimal count: the plain number
                                         {-1500, 1, "-1.5K"},
                                         {12.5, 1, "12.5"},
                                         {1e27, 1, "1S"},
                                         {1e30, 1, "1aa"},
                                         {1e33, 1, "1ab"}}) {
    EXPECT_EQ(MathUtils::DoubleToUnit(c.value, c.digit), c.text) << c.value << " digit " << c.digit;
  }
  EXPECT_EQ(MathUtils::StringToUnit("2500"), "2.5K");
  EXPECT_EQ(MathUtils::StringToUnit("lots"), "lots");
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "StringToUnit"), 1);
}

TEST_F(MathUtilsTest, FormattedDataGroupsDigitsAndNamesWhatWasCut) {
  struct Case {
    const char* value;
    int digit;
    const char* text;
  };
  // digit is the number of three-digit groups kept; the rest is cut, not rounded, and named by its
  // unit. 1234567 with 2 keeps 1,234 and drops 567 as K. 1.5E+20 has seven groups, so keeping 2
  // drops five (P) and keeping 1 drops six (E).
  for (const Case& c : std::vector<Case>{{"999", 2, "999"},
                                         {"1234", 2, "1,234"},
                                         {"123456", 2, "123,456"},
                                         {"1234567", 2, "1,234K"},
                                         {"123456789012", 2, "123,456M"},
                                         {"1234567", 1, "1M"},
                                         {"-1234567", 2, "-1,234K"},
                                         {"1.5E+20", 2, "150,000P"},
                                         {"1.5e+20", 1, "150E"},
                                         {"12a4", 2, "12a4"}}) {
    EXPECT_EQ(MathUtils::GetFormattedData(c.value, c.digit), c.text) << c.value << " digit " << c.digit;
  }
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "GetFormattedData"), 1);
  EXPECT_EQ(MathUtils::GetFormattedData(1234567.89), "1,234K");
  EXPECT_EQ(MathUtils::GetFormattedData("1234567", 2, "."), "1.234K");
}

TEST_F(MathUtilsTest, ExponentFormsExpandIntoWholeDigits) {
  EXPECT_EQ(MathUtils::ScientificNotationByString("1.2345E+20"), "123450000000000000000");
  EXPECT_EQ(MathUtils::ScientificNotationByString("1E+20"), "100000000000000000000");
  // More fraction digits than the exponent: only the whole part is kept.
  EXPECT_EQ(MathUtils::ScientificNotationByString("1.2345678901234567E+15"), "1234567890123456");
  EXPECT_EQ(MathUtils::ScientificNotationByString("1E-05"), "0");
  EXPECT_EQ(MathUtils::ScientificNotationByString("123.45"), "123");
  EXPECT_EQ(MathUtils::ScientificNotation(1.5e20), "150000000000000000000");
  // The fraction is cut toward zero; rounding down would give -43.
  EXPECT_EQ(MathUtils::ScientificNotation(-42.9), "-42");

  EXPECT_DOUBLE_EQ(MathUtils::UnitToDouble("2.5K"), 2500.0);
  EXPECT_DOUBLE_EQ(MathUtils::UnitToDouble("3M"), 3e6);
  // The overload for text returns a double, unlike the one taking a number, and answers NaN for
  // text it cannot read.
  EXPECT_DOUBLE_EQ(MathUtils::ScientificNotation(std::string_view("12")), 12.0);
  EXPECT_TRUE(std::isnan(MathUtils::ScientificNotation(std::string_view("12Q"))));
  EXPECT_TRUE(std::isnan(MathUtils::UnitToDouble("K")));
}

TEST_F(MathUtilsTest, CentsBecomeExactDollarAmounts) {
  // Trailing zeros are dropped, so 110 gives 1.1, and the sign survives when the whole part is
  // zero, as in -0.05.
  for (const auto& [cent, text] : std::vector<std::pair<int64_t, const char*>>{
           {105, "1.05"}, {7, "0.07"}, {100, "1"}, {110, "1.1"}, {-5, "-0.05"}, {123456, "1234.56"}, {0, "0"}}) {
    EXPECT_EQ(MathUtils::CentToDollarString(cent), text) << cent;
  }
  EXPECT_EQ(MathUtils::CentToDollar(7), 0.07);
  Framework::CultureInfo::SetCurrent(Framework::CultureInfo::Get("id-ID"));
  EXPECT_EQ(MathUtils::CentToDollarString(105), "1,05");
}

TEST_F(MathUtilsTest, ListExtremesAndEmptyLists) {
  const std::vector<int> values{3, -7, 12, 0};
  EXPECT_EQ(MathUtils::GetMaxValue(values), 12);
  // The second argument is the answer for an empty list; 100 plays no part here.
  EXPECT_EQ(MathUtils::GetMinValue(values, 100), -7);
  EXPECT_EQ(MathUtils::GetMaxValue({}), 0);
  EXPECT_EQ(MathUtils::GetMinValue({}, 5), 5);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "empty"), 2);
}

TEST_F(MathUtilsTest, ExpectedTriesOfAGrowingChance) {
  struct Case {
    const char* grow;
    const char* min;
    const char* max;
    uint32_t times;
    double expectation;
  };
  // Try n, counted from 0, succeeds with the minimum plus n times the growth, limited by the
  // maximum. In the geometric row the chance stays 0.5, so the sum approaches 1 / 0.5 = 2, and
  // 2000 tries leave a remainder far below 1e-9.
  for (const Case& c : std::vector<Case>{{"0.1", "1", "1", 100, 1.0},
                                         {"0.5", "0.5", "1", 100, 1.5},    // 0.5 * 1 + 0.5 * 1 * 2
                                         {"0", "0.5", "1", 2000, 2.0},     // geometric
                                         {"0.5", "0.5", "3", 100, 1.5}}) {  // a maximum above 1 counts as 1
    QZ::GrowChanceExpectationCalculater calc;
    calc.SGrowRate = c.grow;
    calc.SMinRate = c.min;
    calc.SMaxRate = c.max;
    calc.MaxCaculateTimes = c.times;
    calc.CalculateExpectation();
    EXPECT_NEAR(calc.Expectation(), c.expectation, 1e-9) << c.grow << " " << c.min;
  }
  EXPECT_TRUE(logs->Contains("期望次数:1"));
  EXPECT_TRUE(logs->Contains("期望概率:0.5"));

  QZ::GrowChanceExpectationCalculater bad;
  // One unreadable rate stops the calculation: a single error is logged and the result text stays
  // empty.
  bad.SGrowRate = "x";
  bad.SMinRate = bad.SMaxRate = '1';
  bad.MaxCaculateTimes = 10;
  bad.CalculateExpectation();
  EXPECT_EQ(bad.SExpectation, "");
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "not a number"), 1);
}

}  // namespace
