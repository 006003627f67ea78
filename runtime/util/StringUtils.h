#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QZ {

// Base64, the AES text cipher, countdowns to the end of the UTC+8 day, week
// or month, byte-size texts, a name check and a version comparison.
class StringUtils {
 public:
  static std::string Base64Encode(std::string_view input);
  // Nothing when `input` is not Base64.
  static std::optional<std::string> Base64Decode(std::string_view input);

  // The characters of `eName` that are ASCII digits or "-", read as int32
  // (0 when they do not make a number).
  static int GetNumbers(std::string_view eName);

  // Time left in the current UTC+8 day (type 1), week (2) or month (3).
  static std::string GetSurplusTime(int type, bool showDay);
  // Time left until `endMillis` (Unix ms); "" when it has passed.
  static std::string GetSurplusTime(int64_t endMillis, bool showDay = true);
  // "1023 B", "1.50 KB", "1.00 MB", "x.xx GB" (current culture).
  static std::string GetLengthString(int64_t length);
  // Plain text order: "1.10" is not at least "1.9".
  static bool CompareVersion(std::string_view softVersion1, std::string_view softVersion2);
  // CJK ideographs U+4E00..U+9FA5, ASCII letters and digits, at least one.
  static bool IsLegalName(std::string_view input);

  // AES-CBC with PKCS #7 padding. The key is the UTF-8 of the first 32
  // characters of `key` (16, 24 or 32 bytes); the IV comes from the
  // configuration component's setting "AesIv" (16 bytes). The cipher text
  // is every byte as two upper-case hex digits joined by "-". A bad key, a
  // missing IV or an undecryptable text is logged and answered with "".
  static std::string EncryptByAES(std::string_view input, std::string_view key);
  static std::string DecryptByAES(std::string_view input, std::string_view key);
  static std::string EncryptByAES(std::string_view input, std::string_view key, std::string_view iv);
  static std::string DecryptByAES(std::string_view input, std::string_view key, std::string_view iv);

  // The configured IV; nothing without a configuration component or setting.
  static std::optional<std::string> ConfiguredAesIv();
};

}  // namespace QZ
