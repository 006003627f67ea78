/*
 * Converts between UTF-8 and the bytes of a chosen encoding. Encoding checks the whole text first,
 * so malformed input yields nothing rather than partial output. Decoding UTF-8 reuses that check,
 * ASCII decoding replaces bytes above 0x7F and cannot fail, and UTF-16 decoding rejects broken
 * surrogate pairs.
 */
#include "runtime/util/TextCodec.h"

#include <cstdint>
#include <vector>

#include "engine/render/Utf8.h"

namespace QZ {

namespace {

// The code points of valid UTF-8; nothing for malformed text.
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (const auto& cp : Engine::DecodeUtf8(text)) {
    // A decoded U+FFFD counts as malformed input unless the text really holds that character's own
    // three bytes at the offset.
    if (cp.value == 0xFFFD && text.substr(static_cast<size_t>(cp.byteOffset), 3) != "\xEF\xBF\xBD") return std::nullopt;
    out.push_back(cp.value);
  }
  return out;
}

void AppendUnit(std::string& out, uint16_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

}  // namespace

std::optional<std::string> TextCodec::Encode(TextEncoding encoding, std::string_view text) {
  if (encoding == TextEncoding::UTF8) {
    if (!CodePoints(text)) return std::nullopt;
    return std::string(text);
  }
  const auto points = CodePoints(text);
  if (!points) return std::nullopt;
  std::string out;
  for (char32_t c : *points) {
    if (encoding == TextEncoding::ASCII) {
      out += c < 0x80 ? static_cast<char>(c) : '?';
    } else if (c < 0x10000) {
      AppendUnit(out, static_cast<uint16_t>(c));
    } else {
      // U+1F600 leaves v = 0xF600, whose upper bits 0x3D give 0xD83D and lower ten bits 0x200 give
      // 0xDE00.
      const char32_t v = c - 0x10000;
      AppendUnit(out, static_cast<uint16_t>(0xD800 + (v >> 10)));
      AppendUnit(out, static_cast<uint16_t>(0xDC00 + (v & 0x3FF)));
    }
  }
  return out;
}

std::optional<std::string> TextCodec::Decode(TextEncoding encoding, std::string_view bytes) {
  if (encoding == TextEncoding::UTF8) return Encode(TextEncoding::UTF8, bytes);
  std::string out;
  if (encoding == TextEncoding::ASCII) {
    for (char b : bytes) out += static_cast<unsigned char>(b) < 0x80 ? b : '?';
    return out;
  }
  // UTF-16 units take two bytes, so unitAt(i) relies on an even size to read i + 1.
  if (bytes.size() % 2 != 0) return std::nullopt;
  const auto unitAt = [&](size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  };
  for (size_t i = 0; i < bytes.size(); i += 2) {
    char32_t c = unitAt(i);
    if (c >= 0xDC00 && c <= 0xDFFF) return std::nullopt;  // a lone low surrogate
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 3 >= bytes.size()) return std::nullopt;
      const char32_t low = unitAt(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      // The low surrogate is already used; the loop's own step then passes the high one.
      i += 2;
    }
    Engine::AppendUtf8(out, c);
  }
  return out;
}

}  // namespace QZ
