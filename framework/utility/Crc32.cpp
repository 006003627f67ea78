/*
 * Computes the checksum with zlib, carrying the running value from one chunk to the next.
 */
#include "framework/utility/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace Framework {

uint32_t Crc32::Compute(std::string_view text) {
  return Compute(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

uint32_t Crc32::Update(uint32_t crc, std::span<const uint8_t> data) {
  uLong value = crc;
  // Empty data returns crc unchanged, without handing zlib a null pointer, for which it would
  // return its initial value.
  while (!data.empty()) {
    // zlib takes the length as uInt, which can be narrower than size_t.
    const size_t count = std::min<size_t>(data.size(), std::numeric_limits<uInt>::max());
    value = crc32(value, data.data(), static_cast<uInt>(count));
    data = data.subspan(count);
  }
  return static_cast<uint32_t>(value);
}

}  // namespace Framework
