/*
 * Turns bytes into Base64 text and back, three bytes to four characters of six bits each. Both
 * directions rest on kAlphabet, from which the reverse table is built at compile time, and the
 * text versions only convert types around the byte versions. Malformed text gives nullopt, while
 * empty text decodes to an empty result.
 */
#include "framework/utility/Base64.h"

#include <array>

namespace Framework {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  // Marks characters outside the alphabet. '=' is one of them, so Decode refuses it anywhere but
  // in the padding it has counted.
  table.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> data) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const uint32_t group = uint32_t{data[i]} << 16 | uint32_t{data[i + 1]} << 8 | data[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[group >> shift & 0x3F];
  }
  const size_t rest = data.size() - i;
  if (rest > 0) {
    // One leftover byte gives two characters and two '=', two bytes give three characters and one
    // '='. The single byte 0x4D becomes "TQ==".
    const uint32_t group = uint32_t{data[i]} << 16 | (rest == 2 ? uint32_t{data[i + 1]} << 8 : 0);
    out += kAlphabet[group >> 18 & 0x3F];
    out += kAlphabet[group >> 12 & 0x3F];
    out += rest == 2 ? kAlphabet[group >> 6 & 0x3F] : '=';
    out += '=';
  }
  return out;
}

std::string Base64::Encode(std::string_view text) {
  return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) compact += c;
  }
  if (compact.size() % 4 != 0) return std::nullopt;
  // Counts at most two, so a third '=' at the end reaches the table lookup and is refused.
  size_t padding = 0;
  while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
  std::vector<uint8_t> out;
  out.reserve(compact.size() / 4 * 3);
  uint32_t group = 0;
  for (size_t i = 0; i < compact.size(); ++i) {
    const bool isPadding = i >= compact.size() - padding;
    // Padding counts as zero bits to complete the last group; the extra bytes this makes are cut
    // off after the loop. "TQ==" first gives 4D 00 00 and is then shortened by two.
    const int8_t value = isPadding ? 0 : kDecode[static_cast<uint8_t>(compact[i])];
    if (value < 0) return std::nullopt;
    group = group << 6 | static_cast<uint32_t>(value);
    if (i % 4 == 3) {
      out.push_back(static_cast<uint8_t>(group >> 16));
      out.push_back(static_cast<uint8_t>(group >> 8));
      out.push_back(static_cast<uint8_t>(group));
      group = 0;
    }
  }
  out.resize(out.size() - padding);
  return out;
}

std::optional<std::string> Base64::DecodeText(std::string_view text) {
  std::optional<std::vector<uint8_t>> bytes = Decode(text);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace Framework
