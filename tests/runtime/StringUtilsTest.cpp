#include <gtest/gtest.h>

#include <vector>

#include "runtime/util/StringUtils.h"

namespace {

using QZ::StringUtils;
using QZ::TextEncoding;

TEST(StringUtilsTest, Base64InOtherTextEncodings) {
  struct Case {
    TextEncoding encoding;
    const char* text;
    const char* base64;
  };
  for (const Case& c : std::vector<Case>{{TextEncoding::UTF8, "A€", "QeKCrA=="},
                                         {TextEncoding::Unicode, "A€", "QQCsIA=="},
                                         {TextEncoding::Unicode, "😀", "PdgA3g=="},  // a surrogate pair
                                         {TextEncoding::ASCII, "Aé", "QT8="}}) {    // "A?"
    EXPECT_EQ(StringUtils::Base64Encode(c.encoding, c.text), c.base64) << c.text;
    if (c.encoding != TextEncoding::ASCII) {
      EXPECT_EQ(StringUtils::Base64Decode(c.encoding, c.base64).value(), c.text) << c.text;
    }
  }
  // What cannot be converted comes back unchanged; what is not Base64 is nothing.
  EXPECT_EQ(StringUtils::Base64Encode(TextEncoding::Unicode, "bad \xFF"), "bad \xFF");
  EXPECT_EQ(StringUtils::Base64Decode(TextEncoding::Unicode, "QUJD").value(), "QUJD");  // three bytes: odd
  EXPECT_EQ(StringUtils::Base64Decode(TextEncoding::Unicode, "ANg=").value(), "ANg=");  // a lone surrogate
  EXPECT_FALSE(StringUtils::Base64Decode(TextEncoding::UTF8, "a$==").has_value());
  EXPECT_EQ(StringUtils::Base64Decode(TextEncoding::ASCII, "QT8=").value(), "A?");
}

TEST(StringUtilsTest, EscapedLineFeedsAndBlanks) {
  EXPECT_EQ(StringUtils::Wrap("a\\nb"), "a\nb");
  EXPECT_EQ(StringUtils::SpecialCharacters("a\\u3000b\\nc"), "a\u3000b\nc");
}

TEST(StringUtilsTest, GetNumbersKeepsTheDecimalDigitsOfEveryScript) {
  const std::vector<std::pair<const char*, int>> cases{
      {"Level_12", 12},
      {"a-3b", -3},
      {"\u0661\u0662", 12},        // Arabic-Indic digits
      {"x\u06F4\u06F5", 45},       // Extended Arabic-Indic (Urdu) digits
      {"\u0967\u0966 Rs", 10},     // Devanagari digits
      {"\uFF17", 7},                // a full-width digit
      {"\u00B2\u2165", 0},         // superscripts and numerals are not decimal digits
      {"none", 0},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(StringUtils::GetNumbers(text), expected) << text;
}

}  // namespace
