/*
 * Reads the first 24 bytes of a file, checks that they open a PNG and takes the size from them.
 */
#include "engine/render/PngInfo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace Engine {

namespace {

// The bytes 00 00 04 38 give 4 * 256 + 56 = 1080. Each byte is widened before the shift, since
// shifting a promoted int by 24 could reach its sign bit.
uint32_t ReadBigEndian32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

std::optional<PngSize> ReadPngSize(const std::string& path) {
  // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4).
  std::array<unsigned char, 24> header{};
  std::ifstream file(path, std::ios::binary);
  // A missing file and one shorter than 24 bytes both fail here.
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(header.data(), kSignature, 8) != 0 || std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  const uint32_t width = ReadBigEndian32(header.data() + 16);
  const uint32_t height = ReadBigEndian32(header.data() + 20);
  // The upper bound keeps the casts to int below from going negative.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace Engine
