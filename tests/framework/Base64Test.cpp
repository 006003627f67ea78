/*
 * Checks Base64 in both directions against known pairs, then the input that decoding must refuse
 * with an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/utility/Base64.h"

namespace {

using Framework::Base64;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
      {"天", "5aSp"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(plain), encoded);
    EXPECT_EQ(Base64::DecodeText(encoded), plain) << encoded;
  }
  // Whitespace is skipped wherever it stands, even between padding characters.
  EXPECT_EQ(Base64::DecodeText("Zm9v\r\nYmFy"), "foobar");
  EXPECT_EQ(Base64::DecodeText(" Zg = = "), "f");
}

TEST(Base64, RefusesWhatIsNotBase64) {
  // Covers missing or misplaced padding, data after the padding, and the URL-safe characters - and
  // _.
  for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zm9v!", "Zm=v", "=Zm9", "Zg==Zg==", "Zm9-", "Zm9_"}) {
    EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
  }
}

}  // namespace
