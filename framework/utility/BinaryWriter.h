#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Framework {

// Writes values into a growing byte buffer in the original platform's binary
// forms: little-endian numbers, bool as one byte 1 or 0, 7-bit encoded int32
// (seven bits per byte, lowest group first, high bit set on all but the last
// byte; negative values take five bytes), strings as a 7-bit byte count and
// their UTF-8 bytes.
class BinaryWriter {
 public:
  void WriteByte(uint8_t value) { buffer_.push_back(value); }
  void WriteBytes(std::span<const uint8_t> bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteInt16(int16_t value) { WriteLittleEndian(static_cast<uint16_t>(value), 2); }
  void WriteUInt16(uint16_t value) { WriteLittleEndian(value, 2); }
  void WriteInt32(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value), 4); }
  void WriteUInt32(uint32_t value) { WriteLittleEndian(value, 4); }
  void WriteInt64(int64_t value) { WriteLittleEndian(static_cast<uint64_t>(value), 8); }
  void WriteUInt64(uint64_t value) { WriteLittleEndian(value, 8); }
  void WriteSingle(float value);
  void WriteDouble(double value);
  void Write7BitEncodedInt(int32_t value);
  void WriteString(std::string_view text);

  const std::vector<uint8_t>& Data() const { return buffer_; }
  std::vector<uint8_t> Take() { return std::move(buffer_); }

 private:
  void WriteLittleEndian(uint64_t value, int bytes);

  std::vector<uint8_t> buffer_;
};

}  // namespace Framework
