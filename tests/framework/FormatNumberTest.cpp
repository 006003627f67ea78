/*
 * Pins the text that numbers, plus a few other argument kinds, give under standard and custom
 * formats. Most tests are tables of culture, format, value and expected text, which one helper
 * runs through TextFormat::ToString. The C++ type of the value matters as much as its size: it
 * sets the width of hexadecimal output and the number of digits a floating value starts from.
 * Formats that do not suit the type, or ask for too many digits, have to throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/FormatException.h"
#include "framework/utility/TextFormat.h"

namespace {

using Framework::CultureInfo;
using Framework::FormatArg;
using Framework::TextFormat;

// An empty culture name selects the invariant culture. FormatArg keeps the type of the literal, so
// 0.1 and 0.1f are different cases.
struct Case {
  const char* culture;
  const char* format;
  FormatArg value;
  const char* expected;
};

void ExpectTable(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const CultureInfo culture = CultureInfo::Get(c.culture);
    // Culture and format are added to the failure message because the table rows have no names of
    // their own.
    EXPECT_EQ(TextFormat::ToString(c.value, c.format, culture), c.expected)
        << "culture '" << c.culture << "' format '" << c.format << "'";
  }
}

TEST(FormatNumber, StandardIntegerForms) {
  // The D count is a minimum without the sign: -5 gives "-05", and 12345 under D3 is not cut.
  // Negative X output is two's complement in the width of the type, so -1 has 8, 4 or 16 digits
  // for 32, 16 or 64 bits. The smallest int64_t has no positive counterpart in its type, so simply
  // negating it would overflow.
  ExpectTable({
      {"", "D2", 5, "05"},
      {"", "D2", -5, "-05"},
      {"", "D", 123, "123"},
      {"", "D3", 12345, "12345"},
      {"", "X8", 255, "000000FF"},
      {"", "x", 255, "ff"},
      {"", "X", -1, "FFFFFFFF"},
      {"", "X", int16_t{-1}, "FFFF"},
      {"", "X", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
      {"", "X", uint8_t{200}, "C8"},
      {"", "", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
      {"", "", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
      {"", "F2", 5, "5.00"},
      {"", "N0", 1234567, "1,234,567"},
      {"", "P0", 5, "500 %"},
      {"", "G2", 12345, "1.2E+04"},
      {"", "E2", 12345, "1.23E+004"},
  });
}

TEST(FormatNumber, FixedFormsRoundHalfAwayFromZeroOnFifteenDigits) {
  // 1.005 is stored slightly below its decimal value. Rounding to 15 digits first restores
  // 1.00500000000000, a true half, which then goes up to 1.01. A negative value that rounds to
  // zero loses its sign, as -0.001 does under F2. P multiplies by 100 before rounding: 0.00125
  // becomes 0.125 and prints as 0.1.
  ExpectTable({
      {"en-US", "N0", 1234.5, "1,235"},
      {"en-US", "N0", 1234.4, "1,234"},
      {"en-US", "N0", -1234.5, "-1,235"},
      {"", "F0", 2.5, "3"},
      {"", "F0", -2.5, "-3"},
      {"", "F0", 0.5, "1"},
      {"", "F2", 1.005, "1.01"},
      {"", "F2", 2.675f, "2.68"},
      {"", "F1", 0.05, "0.1"},
      {"", "F3", 1.0, "1.000"},
      {"", "F2", 999.999, "1000.00"},
      {"", "F2", -0.001, "0.00"},
      {"", "F2", 1e-10, "0.00"},
      {"", "F0", 1e20, "100000000000000000000"},
      {"", "P2", 0.125, "12.50 %"},
      {"", "P2", 0.5f, "50.00 %"},
      {"", "P2", -0.125, "-12.50 %"},
      {"", "P1", 0.00125, "0.1 %"},
      {"en-US", "N1", 1234.56, "1,234.6"},
      {"en-US", "N2", -1234.5, "-1,234.50"},
      {"", "E2", 1234.5, "1.23E+003"},
      {"", "E", 0.0, "0.000000E+000"},
      {"", "e1", -0.00015, "-1.5e-004"},
  });
}

TEST(FormatNumber, CustomForms) {
  // A comma after the last digit place divides by 1000, so 1234567 becomes 1234.567 and prints
  // "1,235". Sections stand for positive, negative and zero; the negative one prints no minus of
  // its own, so -5 gives "(5)". The choice looks at the rounded value: -0.01 under "0.0;neg"
  // rounds to zero and uses the first section. Literals may stand between digit places, so 1234
  // under "00-00" gives "12-34".
  ExpectTable({
      {"", "#0000", 12, "0012"},
      {"", "#0000", 123456, "123456"},
      {"", "00", 5, "05"},
      {"", "000", 7, "007"},
      {"", "000000", 0, "000000"},
      {"", "000000", 1234567, "1234567"},
      {"", "00", -5, "-05"},
      {"", "0.00", 1.005, "1.01"},
      {"", "0.00", 2.5, "2.50"},
      {"", "0.00", 3, "3.00"},
      {"", "#,##0", 1234567, "1,234,567"},
      {"", "#,##0", 0, "0"},
      {"", "#,##0,", 1234567, "1,235"},
      {"", "#", 0, ""},
      {"", "#.##", 0.5, ".5"},
      {"", "0.##", 1.0, "1"},
      {"", "0.0#", 1.2, "1.2"},
      {"", ".00", 12.5, "12.50"},
      {"", "00-00", 1234, "12-34"},
      {"", "0;(0);zero", -5, "(5)"},
      {"", "0;(0);zero", 0, "zero"},
      {"", "0.0;neg", -0.01, "0.0"},
      {"", "0%", 0.25, "25%"},
      {"", "0.0\u2030", 0.0125, "12.5\u2030"},
      {"", "'#'0", 5, "#5"},
      {"", "\\#0", 5, "#5"},
      {"", "Level_00", 3, "Level_03"},
      {"", "0.000", 0.33333334f, "0.333"},
      {"", "0.0000000000", 0.1, "0.1000000000"},
  });
}

// The default text of float and double: 15 (float: 7) significant digits,
// in the exponent form from 1E+15 (float: 1E+07) and below 1E-04.
TEST(FormatNumber, GeneralTextOfFloatingValues) {
  // 1234567.0f has seven digits and stays plain, while 16777216.0f has eight and turns into
  // 1.677722E+07. A given precision moves the limit: 1234.5 needs four integer digits, more than
  // G3 allows, so it takes the exponent form. Negative zero prints without a sign. The text for
  // infinity depends on the culture, and numeric formats such as F2 do not change it.
  ExpectTable({
      {"", "", 0.1, "0.1"},
      {"", "", 1.5, "1.5"},
      {"", "", -60.0, "-60"},
      {"", "", 0.0, "0"},
      {"", "", -0.0, "0"},
      {"", "", 0.1 + 0.2, "0.3"},
      {"", "", 1e21, "1E+21"},
      {"", "", 1e15, "1E+15"},
      {"", "", 1e14, "100000000000000"},
      {"", "", 123456789012345.6, "123456789012346"},
      {"", "", 1e-5, "1E-05"},
      {"", "", 0.0001, "0.0001"},
      {"", "", 1.7976931348623157e308, "1.79769313486232E+308"},
      {"", "R", 0.1, "0.1"},
      {"", "G3", 1234.5, "1.23E+03"},
      {"", "g3", 0.00001234, "1.23e-05"},
      {"", "", 0.1f, "0.1"},
      {"", "", 0.7f, "0.7"},
      {"", "", 1.0f / 3.0f, "0.3333333"},
      {"", "", 100000000.0f, "1E+08"},
      {"", "", 16777216.0f, "1.677722E+07"},
      {"", "", 1234567.0f, "1234567"},
      {"", "", 1e-5f, "1E-05"},
      {"", "", 3.4028235e38f, "3.402823E+38"},
      {"", "", std::nan(""), "NaN"},
      {"", "", std::numeric_limits<double>::infinity(), "Infinity"},
      {"", "F2", -std::numeric_limits<float>::infinity(), "-Infinity"},
      {"en-US", "", std::numeric_limits<double>::infinity(), "\u221E"},
      {"id-ID", "", 1.5, "1,5"},
      {"id-ID", "", 1e-5, "1E-05"},
  });
}

// Every form but R takes its digits from one rounding of the binary value to
// 15 (float: 7) significant digits and then rounds half away from zero, so G,
// E and the default text agree with F, N and the custom forms, and a float is
// never rounded twice. G above 15 (float: 7) digits and E above 14 (float: 6)
// start from 17 (float: 9) digits; R keeps the shortest round-trip digits.
TEST(FormatNumber, FloatingFormsStartFromOneRoundingOfTheBinaryValue) {
  // The float nearest to 12345.675 is 12345.6748046875. Seven digits give 12345.67, and a second
  // rounding from there cannot reach 12345.68. F17 of 0.1 + 0.2 pads the 15-digit 0.3 with zeros,
  // whereas R shows the stored difference. E14 prints 15 digits and so stays on the short path;
  // E16 needs 17 and shows the trailing 1. For a float, E7 is already past the limit.
  ExpectTable({
      {"", "G2", 0.125, "0.13"},
      {"", "F2", 0.125, "0.13"},
      {"", "E0", 2.5, "3E+000"},
      {"", "F0", 2.5, "3"},
      {"", "G1", 2.5, "3"},
      {"", "", 0.1 + 0.2, "0.3"},
      {"", "F17", 0.1 + 0.2, "0.30000000000000000"},
      {"", "0.0################", 0.1 + 0.2, "0.3"},
      {"", "R", 0.1 + 0.2, "0.30000000000000004"},
      {"", "G17", 0.1, "0.10000000000000001"},
      {"", "E16", 0.1, "1.0000000000000001E-001"},
      {"", "E14", 0.1, "1.00000000000000E-001"},
      {"en-US", "N2", 12345.675f, "12,345.67"},
      {"", "F2", 12345.675f, "12345.67"},
      {"", "G7", 12345.675f, "12345.67"},
      {"", "##.#", std::numeric_limits<float>::max(), "340282300000000000000000000000000000000"},
      {"", "R", 1.0f / 3.0f, "0.33333334"},
      {"", "G9", 1.0f / 3.0f, "0.333333343"},
      {"", "E7", 1.0f / 3.0f, "3.3333334E-001"},
      {"", "P1", 0.1f, "10.0 %"},
  });
}

// A letter followed by digits only is a standard form whatever the digits
// (a 9 among them included), up to a count of 999.
TEST(FormatNumber, PrecisionDigitsOfStandardForms) {
  // G0 means the default precision and not zero digits, so 12345 is printed in full.
  ExpectTable({
      {"", "F9", 1.0 / 3.0, "0.333333333"},
      {"", "D9", 5, "000000005"},
      {"en-US", "N19", 1, "1.0000000000000000000"},
      {"", "X9", 255, "0000000FF"},
      {"", "G0", 12345, "12345"},
      {"", "G0", -7, "-7"},
      {"", "G0", 1.5, "1.5"},
  });
  const CultureInfo& invariant = CultureInfo::Invariant();
  // 998 zeros and the digit 1 make the 999 places asked for. In the next line the 5 takes the
  // first decimal place, which leaves 998 zeros.
  EXPECT_EQ(TextFormat::ToString(1, "D999", invariant), std::string(998, '0') + "1");
  EXPECT_EQ(TextFormat::ToString(1.5, "F999", invariant), "1.5" + std::string(998, '0'));
  // One step above the largest count that is accepted.
  for (const char* format : {"D1000", "F1000", "N1000"}) {
    EXPECT_THROW(TextFormat::ToString(1, format, invariant), Framework::FormatException) << format;
  }
}

TEST(FormatNumber, CultureSeparatorsAndPercentPatterns) {
  // With group sizes 3 and 2, 12345678 splits from the right into 678, 45, 23 and 1. P0 scales
  // 1000 to 100000 before grouping, hence "1,00,000%". Some Arabic and Urdu results hold invisible
  // direction marks, written as escapes here because a missing mark could not be seen in the
  // source.
  ExpectTable({
      {"id-ID", "N0", 1234.5, "1.235"},
      {"id-ID", "N2", 1234567.891, "1.234.567,89"},
      {"id-ID", "P2", 0.125, "12,50%"},
      {"id-ID", "F2", 1.5f, "1,50"},
      {"id-ID", "#,##0", 1234567, "1.234.567"},
      {"en-US", "P2", 0.125, "12.50%"},
      {"en-US", "P2", -0.125, "-12.50%"},
      {"hi-IN", "N2", 1234567.0, "12,34,567.00"},
      {"hi-IN", "N0", 12345678, "1,23,45,678"},
      {"hi-IN", "N0", 1234, "1,234"},
      {"hi-IN", "N0", 123, "123"},
      {"hi-IN", "#,##0", 1234567, "12,34,567"},
      {"hi-IN", "P0", 1000, "1,00,000%"},
      {"ar", "N2", 1234.5, "1\u066C234\u066B50"},
      {"ar", "P2", 0.125, "12\u066B50\u066A\u061C"},
      {"ar", "N0", -5, "\u061C-5"},
      {"ur-PK", "N0", -1234, "\u200E-1,234"},
      {"ur-PK", "N2", 1234.5, "1,234.50"},
  });
}

TEST(FormatNumber, FormatsThatDoNotFitTheValueThrow) {
  // The type decides: R wants a floating value, D and X want an integer. The value 5 under D1000
  // has the right type but too large a count.
  const std::vector<std::pair<FormatArg, const char*>> cases{
      {5, "Q"}, {5, "R"}, {5, "C2"}, {1.5, "D2"}, {1.5f, "X"}, {5, "D1000"},
  };
  for (const auto& [value, format] : cases) {
    EXPECT_THROW(TextFormat::ToString(value, format, CultureInfo::Invariant()), Framework::FormatException) << format;
  }
}

TEST(FormatNumber, TextAndBoolIgnoreTheItemFormat) {
  // The formats in the first two rows would be valid for a number, yet they are ignored here and
  // do not throw. The character 'x' stays a letter under X8 and is not printed as its code.
  ExpectTable({
      {"", "D2", "ab", "ab"},
      {"", "N0", true, "True"},
      {"", "", false, "False"},
      {"", "X8", 'x', "x"},
      {"", "", nullptr, ""},
  });
}

}  // namespace
