/*
 * Packs and unpacks gzip data with zlib in memory. Compression has zlib produce only the deflate
 * body and puts the header and trailer around it, while decompression leaves the wrapper and its
 * checks to zlib. The text forms go through the byte forms.
 */
#include "framework/utility/Gzip.h"

#include <zlib.h>

#include <array>

#include "framework/utility/Crc32.h"

namespace Framework {
namespace {

constexpr std::array<uint8_t, 10> kHeader{0x1F, 0x8B, 0x08, 0x00, 0x19, 0x86, 0x02, 0x20, 0x00, 0xFF};

void AppendLittleEndian32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> Gzip::Compress(std::span<const uint8_t> data) {
  z_stream stream{};
  // Raw deflate: the header and trailer are written here.
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::vector<uint8_t> out(kHeader.begin(), kHeader.end());
  const size_t headerSize = out.size();
  // The bound depends on the settings of the stream, so it is asked for after deflateInit2. The
  // output pointer is taken after this resize, which may move the buffer.
  out.resize(headerSize + deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data() + headerSize;
  stream.avail_out = static_cast<uInt>(out.size() - headerSize);
  deflate(&stream, Z_FINISH);  // the bound guarantees one call finishes
  out.resize(headerSize + stream.total_out);
  deflateEnd(&stream);
  // The gzip trailer is the checksum of the uncompressed data followed by its length modulo 2^32,
  // in this order.
  AppendLittleEndian32(out, Crc32::Compute(data));
  AppendLittleEndian32(out, static_cast<uint32_t>(data.size()));
  return out;
}

std::vector<uint8_t> Gzip::Compress(std::string_view text) {
  return Compress(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Gzip::Decompress(std::span<const uint8_t> data, size_t maxOutput) {
  if (data.empty()) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;  // gzip wrapper only
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  std::vector<uint8_t> out;
  std::array<uint8_t, 16384> chunk{};
  bool complete = false;
  while (true) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    const int status = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = chunk.size() - stream.avail_out;
    // Checked before appending, so `out` never grows past the limit, which covers all members
    // together. Output of exactly `maxOutput` bytes is accepted.
    if (out.size() + produced > maxOutput) break;
    out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    if (status == Z_STREAM_END) {
      // Success needs a finished member and no input left. Every other way out of the loop leaves
      // `complete` false, and the partial output is dropped.
      if (stream.avail_in == 0) {
        complete = true;
        break;
      }
      if (stream.avail_in < 2 || stream.next_in[0] != 0x1F || stream.next_in[1] != 0x8B) break;
      // The reset keeps the input position, so inflate goes on with the header of the next member.
      inflateReset(&stream);  // another member follows
    } else if (status != Z_OK) {
      break;  // corrupt data, or the input ended inside the member
    }
  }
  inflateEnd(&stream);
  // An empty vector is still a value: it is the result for a valid stream with no content.
  if (!complete) return std::nullopt;
  return out;
}

std::optional<std::string> Gzip::DecompressText(std::span<const uint8_t> data, size_t maxOutput) {
  std::optional<std::vector<uint8_t>> bytes = Decompress(data, maxOutput);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace Framework
