#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Framework {

// The standard CRC-32 (the one gzip and zip use).
class Crc32 {
 public:
  static uint32_t Compute(std::span<const uint8_t> data) { return Update(0, data); }
  static uint32_t Compute(std::string_view text);
  // Continues `crc` over more bytes.
  static uint32_t Update(uint32_t crc, std::span<const uint8_t> data);
};

}  // namespace Framework
