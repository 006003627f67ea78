/*
 * Builds a complete PNG in memory and then puts it on disk. The pixels become filtered rows, zlib
 * packs them, PutChunk wraps header and data, and only the finished bytes reach the temporary file
 * that is renamed to the target.
 */
#include "runtime/util/PngFile.h"

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "framework/utility/Crc32.h"

namespace QZ {

namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers type and data. The array of 5
// includes the literal's terminating zero, which is not written.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBigEndian(out, Framework::Crc32::Compute(typed));
}

}  // namespace

bool PngFile::WriteRgb(const std::string& path, const Engine::PixelBuffer& pixels) {
  if (pixels.empty()) return false;
  const size_t w = static_cast<size_t>(pixels.width);
  const size_t h = static_cast<size_t>(pixels.height);
  // Each row: filter type 0, then the RGB bytes.
  std::vector<uint8_t> raw;
  raw.reserve(h * (1 + 3 * w));
  for (size_t y = 0; y < h; ++y) {
    raw.push_back(0);
    for (size_t x = 0; x < w; ++x) {
      // The source has 4 bytes per pixel; the first 3 are copied and alpha is skipped.
      const uint8_t* p = &pixels.rgba[(y * w + x) * 4];
      raw.insert(raw.end(), p, p + 3);
    }
  }
  // packedSize goes in as the buffer's capacity and comes out as the bytes used, hence the resize
  // afterwards. compressBound gives the worst case, so the output fits.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
    return false;
  packed.resize(packedSize);

  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(w));
  PutBigEndian(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});

  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Flushing before the check brings out write errors still held in the buffer. The enclosing
    // block closes the stream before the rename.
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace QZ
