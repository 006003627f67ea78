#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/webrequest/FormEncoding.h"

namespace {

TEST(WebRequestFormEncoding, EscapesExactlyTheReservedAndNonPrintableBytesInLowerCaseHex) {
  std::string text;
  for (int c = 0x20; c <= 0x7E; ++c) text += static_cast<char>(c);
  text += std::string("\x00\x1f\x7f\xc3\xa9", 5);
  const std::vector<uint8_t> escaped = Framework::FormEscape({text.begin(), text.end()});
  EXPECT_EQ(std::string(escaped.begin(), escaped.end()),
            "%20%21%22%23%24%25%26%27()*%2b%2c-.%2f0123456789%3a%3b%3c%3d%3e%3f%40"
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ%5b%5c%5d%5e_%60abcdefghijklmnopqrstuvwxyz%7b%7c%7d~"
            "%00%1f%7f%c3%a9");
}

}  // namespace
