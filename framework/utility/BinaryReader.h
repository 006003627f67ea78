#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

// Reads the forms BinaryWriter writes from a byte buffer it does not own (the
// buffer must outlive the reader). Running out of bytes throws
// EndOfStreamException; a 7-bit integer longer than five bytes or with bits
// past 32 in its fifth byte, and a negative string length, throw
// FormatException. Every failed read leaves the position unchanged.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> data) : data_(data) {}
  explicit BinaryReader(std::string_view data)
      : data_(reinterpret_cast<const uint8_t*>(data.data()), data.size()) {}

  size_t Position() const { return position_; }
  size_t Remaining() const { return data_.size() - position_; }
  bool AtEnd() const { return position_ == data_.size(); }
  // Moves the position by `count` bytes; throws EndOfStreamException past the end.
  void Skip(size_t count);

  uint8_t ReadByte();
  std::vector<uint8_t> ReadBytes(size_t count);
  bool ReadBool() { return ReadByte() != 0; }
  int16_t ReadInt16() { return static_cast<int16_t>(ReadLittleEndian(2)); }
  uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadLittleEndian(2)); }
  int32_t ReadInt32() { return static_cast<int32_t>(ReadLittleEndian(4)); }
  uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadLittleEndian(4)); }
  int64_t ReadInt64() { return static_cast<int64_t>(ReadLittleEndian(8)); }
  uint64_t ReadUInt64() { return ReadLittleEndian(8); }
  float ReadSingle();
  double ReadDouble();
  int32_t Read7BitEncodedInt();
  // The bytes are returned as they are stored (UTF-8 is not checked).
  std::string ReadString();

 private:
  std::span<const uint8_t> Take(size_t count);
  uint64_t ReadLittleEndian(int bytes);

  std::span<const uint8_t> data_;
  size_t position_ = 0;
};

}  // namespace Framework
