/*
 * Converts a table of settings to one block of bytes and back. Encode writes the header, the count
 * and the length-prefixed strings; Decode walks the same layout through a Reader, whose position
 * moves forward as parts are taken, and stops at the first part that does not fit.
 */
#include "runtime/store/SettingsFile.h"

#include <cstdint>

namespace QZ {

namespace {

// Seven bits go out per byte, lowest first, with the top bit set while more follow: 300 becomes
// 0xAC 0x02. The unsigned copy makes the shift end for negative values too.
void Write7BitInt(std::string& out, int32_t value) {
  auto v = static_cast<uint32_t>(value);
  while (v >= 0x80) {
    out += static_cast<char>(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out += static_cast<char>(static_cast<uint8_t>(v));
}

void WriteString(std::string& out, const std::string& s) {
  Write7BitInt(out, static_cast<int32_t>(s.size()));
  out += s;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<int32_t> Read7BitInt() {
    uint32_t result = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      if (pos_ >= bytes_.size()) return std::nullopt;
      const auto b = static_cast<uint8_t>(bytes_[pos_++]);
      // Four bytes supply 28 bits, so the fifth may add only 4. The mask also covers the
      // continuation bit, which rules out a sixth byte.
      if (shift == 28 && (b & 0xF0) != 0) return std::nullopt;  // more than 32 bits
      result |= static_cast<uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return static_cast<int32_t>(result);
    }
    return std::nullopt;
  }

  std::optional<std::string> ReadString() {
    const auto length = Read7BitInt();
    // Comparing with the bytes left, not with pos_ plus length, cannot overflow, as pos_ stays
    // within the size.
    if (!length || *length < 0 || static_cast<size_t>(*length) > bytes_.size() - pos_) return std::nullopt;
    std::string s(bytes_.substr(pos_, static_cast<size_t>(*length)));
    pos_ += static_cast<size_t>(*length);
    return s;
  }

  std::string_view Take(size_t n) {
    if (n > bytes_.size() - pos_) return {};
    const auto part = bytes_.substr(pos_, n);
    pos_ += n;
    return part;
  }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

}  // namespace

std::string SettingsFile::Encode(const Table& settings) {
  std::string out("GFS", 3);
  out += '\0';
  Write7BitInt(out, static_cast<int32_t>(settings.size()));
  for (const auto& [name, value] : settings) {
    WriteString(out, name);
    WriteString(out, value);
  }
  return out;
}

std::optional<std::string> SettingsFile::Decode(std::string_view bytes, Table& settings) {
  settings.clear();
  Reader in(bytes);
  if (in.Take(3) != "GFS") return "the file does not start with GFS";
  const auto version = in.Take(1);
  if (version.size() != 1 || version[0] != '\0') return "unknown format version";
  const auto count = in.Read7BitInt();
  if (!count || *count < 0) return "the settings count is damaged";
  for (int32_t i = 0; i < *count; ++i) {
    auto name = in.ReadString();
    if (!name) return "setting " + std::to_string(i) + " of " + std::to_string(*count) + " is cut off";
    auto value = in.ReadString();
    if (!value) return "the value of setting '" + *name + "' is cut off";
    // A repeated name keeps its last value.
    settings[std::move(*name)] = std::move(*value);
  }
  return std::nullopt;
}

}  // namespace QZ
