/*
 * Appends values to the buffer by shifting out single bytes, so the result does not depend on the
 * host's byte order. Floating-point values are written as their bit patterns.
 */
#include "framework/utility/BinaryWriter.h"

#include <bit>

namespace Framework {

void BinaryWriter::WriteLittleEndian(uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) buffer_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteSingle(float value) { WriteLittleEndian(std::bit_cast<uint32_t>(value), 4); }

void BinaryWriter::WriteDouble(double value) { WriteLittleEndian(std::bit_cast<uint64_t>(value), 8); }

void BinaryWriter::Write7BitEncodedInt(int32_t value) {
  // Unsigned, so the right shift brings in zeros and the loop also ends for negative values.
  auto bits = static_cast<uint32_t>(value);
  while (bits >= 0x80) {
    // The cast keeps the low seven bits plus the continuation bit: 300 is written as AC 02.
    WriteByte(static_cast<uint8_t>(bits | 0x80));
    bits >>= 7;
  }
  WriteByte(static_cast<uint8_t>(bits));
}

void BinaryWriter::WriteString(std::string_view text) {
  Write7BitEncodedInt(static_cast<int32_t>(text.size()));
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  buffer_.insert(buffer_.end(), bytes, bytes + text.size());
}

}  // namespace Framework
