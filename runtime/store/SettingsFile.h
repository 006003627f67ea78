#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace QZ {

// The settings file format "GameSetting.dat": the ASCII bytes "GFS", the
// format version 0, the number of settings as a 7-bit-encoded int32, then
// for each setting in ascending (byte) order of the names the name and the
// value, each as a 7-bit-encoded byte count and that many UTF-8 bytes.
class SettingsFile {
 public:
  using Table = std::map<std::string, std::string>;

  static std::string Encode(const Table& settings);

  // Reads `bytes` into `settings` (cleared first). On damaged bytes it
  // returns the reason and `settings` keeps the pairs read before the damage.
  static std::optional<std::string> Decode(std::string_view bytes, Table& settings);
};

}  // namespace QZ
