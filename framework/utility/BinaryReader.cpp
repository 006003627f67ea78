/*
 * Decodes values from a byte span while moving one position forward. Fixed-size reads go through
 * Take, which checks the remaining length before it moves; the variable-length reads remember
 * where they started and go back there before throwing. A caller that catches an exception can
 * therefore read again from the same place.
 */
#include "framework/utility/BinaryReader.h"

#include <bit>

#include "framework/utility/EndOfStreamException.h"
#include "framework/utility/FormatException.h"

namespace Framework {

std::span<const uint8_t> BinaryReader::Take(size_t count) {
  // Comparing with the remaining length, rather than adding count to the position, cannot overflow
  // for a huge count.
  if (count > Remaining()) throw EndOfStreamException();
  const std::span<const uint8_t> bytes = data_.subspan(position_, count);
  position_ += count;
  return bytes;
}

void BinaryReader::Skip(size_t count) { Take(count); }

uint8_t BinaryReader::ReadByte() { return Take(1)[0]; }

std::vector<uint8_t> BinaryReader::ReadBytes(size_t count) {
  const std::span<const uint8_t> bytes = Take(count);
  return {bytes.begin(), bytes.end()};
}

uint64_t BinaryReader::ReadLittleEndian(int bytes) {
  const std::span<const uint8_t> raw = Take(static_cast<size_t>(bytes));
  uint64_t value = 0;
  // The first byte is the lowest: 34 12 gives 0x1234. Widening comes before the shift because
  // shifts reach 56 for eight bytes.
  for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(raw[static_cast<size_t>(i)]) << (8 * i);
  return value;
}

float BinaryReader::ReadSingle() { return std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(4))); }

double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian(8)); }

int32_t BinaryReader::Read7BitEncodedInt() {
  const size_t start = position_;
  uint32_t value = 0;
  // Four bytes supply 28 bits here, so the fifth, handled after the loop, may hold only the top
  // four, hence its limit of 0x0F. The bytes AC 02 give 0x2C + (2 << 7) = 300.
  for (int shift = 0; shift < 28; shift += 7) {
    if (AtEnd()) {
      position_ = start;
      throw EndOfStreamException();
    }
    const uint8_t byte = data_[position_++];
    value |= static_cast<uint32_t>(byte & 0x7F) << shift;
    if (byte < 0x80) return static_cast<int32_t>(value);
  }
  if (AtEnd()) {
    position_ = start;
    throw EndOfStreamException();
  }
  const uint8_t last = data_[position_];
  if (last > 0x0F) {
    position_ = start;
    throw FormatException("Too many bytes in what should have been a 7-bit encoded int32.");
  }
  ++position_;
  return static_cast<int32_t>(value | static_cast<uint32_t>(last) << 28);
}

std::string BinaryReader::ReadString() {
  const size_t start = position_;
  // Restores the position itself when it throws; the checks below must also undo the length prefix
  // it has consumed.
  const int32_t length = Read7BitEncodedInt();
  if (length < 0) {
    position_ = start;
    throw FormatException("Invalid string length " + std::to_string(length) + ".");
  }
  if (static_cast<size_t>(length) > Remaining()) {
    position_ = start;
    throw EndOfStreamException();
  }
  const std::span<const uint8_t> bytes = Take(static_cast<size_t>(length));
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace Framework
