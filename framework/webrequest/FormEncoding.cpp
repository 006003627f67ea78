/*
 * Percent-escapes a byte string in one pass, working on bytes, so each byte of a multi-byte
 * character gets its own escape.
 */
#include "framework/webrequest/FormEncoding.h"

#include <string_view>

namespace Framework {

namespace {

bool NeedsEscape(uint8_t byte) {
  static constexpr std::string_view kEscaped = "!\"#$%&'+,/:;<=>?@[\\]^`{|} ";
  return byte < 0x20 || byte > 0x7E || kEscaped.find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::vector<uint8_t> FormEscape(const std::vector<uint8_t>& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::vector<uint8_t> escaped;
  escaped.reserve(text.size());
  for (uint8_t byte : text) {
    if (!NeedsEscape(byte)) {
      escaped.push_back(byte);
      continue;
    }
    // One byte becomes three, high half first: "/" is 0x2F and gives "%2f". The reserve above
    // covers only text without escapes.
    escaped.push_back('%');
    escaped.push_back(static_cast<uint8_t>(kHex[byte >> 4]));
    escaped.push_back(static_cast<uint8_t>(kHex[byte & 0x0F]));
  }
  return escaped;
}

}  // namespace Framework
