#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

// gzip streams for the game server protocol. Compression writes one member
// with a fixed 10-byte header (1F 8B 08 00, MTIME 19 86 02 20, XFL 00,
// OS FF), whatever the clock, so the same text always gives the same bytes.
// Decompression accepts any gzip member, or several in a row; a truncated or
// corrupt stream, bytes after the last member that are not another member,
// or output beyond `maxOutput` give no value.
class Gzip {
 public:
  static constexpr size_t kDefaultMaxOutput = 256u << 20;

  static std::vector<uint8_t> Compress(std::span<const uint8_t> data);
  static std::vector<uint8_t> Compress(std::string_view text);

  static std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> data,
                                                        size_t maxOutput = kDefaultMaxOutput);
  static std::optional<std::string> DecompressText(std::span<const uint8_t> data,
                                                   size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace Framework
