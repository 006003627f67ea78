/*
 * Checks the text helpers: countdown and size texts, splitting into typed pieces, name and format
 * checks, and the AES and Base64 conversions. Bad input is expected to come back as a dropped
 * piece, an empty result or the unchanged text, not as an exception. Where an error must also be
 * reported, the test counts the messages captured by the fixture's logs.
 */
#include <gtest/gtest.h>

#include "runtime/util/QZString.h"
#include "runtime/util/StringUtils.h"
#include "support/EngineTest.h"

namespace {

class QZStringTest : public Testing::EngineTest {};

TEST_F(QZStringTest, CountdownTexts) {
  EXPECT_EQ(QZ::QZString::GetHourAndMinAndSec(3725), "01:02:05");
  EXPECT_EQ(QZ::QZString::GetHourAndMinAndSec(360000), "100:00:00");
  EXPECT_EQ(QZ::QZString::GetHourAndMinAndSec(-5), "00:00:00");
  // The hour of 3725 seconds (1 h 2 min 5 s) is dropped here, not turned into 62 minutes.
  EXPECT_EQ(QZ::QZString::GetMinAndSec(3725), "02:05");
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(QZ::QZString::GetDayAndHourAndMinAndSec(90061), "1天 01:01:01");
  EXPECT_EQ(QZ::StringUtils::GetLengthString(1023), "1023 B");
  EXPECT_EQ(QZ::StringUtils::GetLengthString(1536), "1.50 KB");
  EXPECT_EQ(QZ::StringUtils::GetLengthString(1048576), "1.00 MB");
}

TEST_F(QZStringTest, SplittingKeepsGoodPiecesAndLogsBadOnes) {
  // The piece "c" has no value part, so it is left out and logged once while its neighbours
  // survive.
  const auto pairs = QZ::QZString::ToKeyValArray<std::string, int>("a|1&b|2&c");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1], (std::pair<std::string, int>{"b", 2}));
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "StringUtils.GetArray.keyValue.count is error"), 1);

  // The pieces become the keys, and each value is the piece's position counted from 1.
  const auto dict = QZ::QZString::ToDictionary<int>("5|7");
  EXPECT_EQ(dict.at(5), 1);
  EXPECT_EQ(dict.at(7), 2);
  EXPECT_FALSE(QZ::QZString::ToArray<int>("").has_value());
  // An empty piece between separators keeps its place and reads as 0.
  EXPECT_EQ(*QZ::QZString::ToArray<int>("1||3"), (std::vector<int>{1, 0, 3}));
}

TEST_F(QZStringTest, NamesVersionsAndMalformedFormats) {
  EXPECT_FALSE(QZ::StringUtils::IsLegalName(""));
  EXPECT_FALSE(QZ::StringUtils::IsLegalName("a b"));
  EXPECT_TRUE(QZ::StringUtils::IsLegalName("Ann中文9"));
  EXPECT_FALSE(QZ::StringUtils::CompareVersion("1.10", "1.9"));
  // An unclosed brace leaves the whole format as it was, including the well-formed {0}.
  EXPECT_EQ(QZ::QZString::Format("{0} of {1", 1), "{0} of {1");
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "QZString.Format"), 1);
}

TEST_F(QZStringTest, AesCipherRoundTripsWithHexBytesAndRejectsBadInput) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  const std::string iv = "q47Hexbud-381972";
  const std::string cipher = QZ::StringUtils::EncryptByAES("hello 世界", key, iv);
  // The text is 12 bytes in UTF-8, which padding fills up to 16.
  EXPECT_EQ(cipher.size(), 16u * 3 - 1);  // one block, "XX-" per byte
  EXPECT_EQ(cipher.find_first_of("abcdef"), std::string::npos);
  EXPECT_EQ(QZ::StringUtils::DecryptByAES(cipher, key, iv), "hello 世界");

  EXPECT_EQ(QZ::StringUtils::EncryptByAES("x", "short", iv), "");
  EXPECT_EQ(QZ::StringUtils::DecryptByAES("ZZ-01", key, iv), "");
  EXPECT_EQ(QZ::StringUtils::EncryptByAES("x", key), "");  // no configured IV
  EXPECT_EQ(QZ::StringUtils::Base64Decode(QZ::StringUtils::Base64Encode("ab")).value(), "ab");
  EXPECT_FALSE(QZ::StringUtils::Base64Decode("a$==").has_value());
}

}  // namespace
