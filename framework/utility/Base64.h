#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

// Base64 with the standard alphabet of RFC 4648, with padding and without
// line breaks. Decoding skips white space (as the original platform did) and
// refuses anything else that is not Base64: other characters, a length that
// is not a multiple of four, or padding that is not at the end.
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> data);
  static std::string Encode(std::string_view text);

  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
  static std::optional<std::string> DecodeText(std::string_view text);
};

}  // namespace Framework
