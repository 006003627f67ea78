#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/util/QZString.h"
#include "runtime/util/QZStringExt.h"

namespace QZ {

// Text encodings that the Base64 helpers convert text to and from.
enum class TextEncoding {
  UTF8,
  ASCII,    // 7-bit; other characters become "?"
  Unicode,  // UTF-16, little-endian
};

// Base64, the AES text cipher, countdowns to the end of the UTC+8 day, week
// or month, byte-size texts, a name check and a version comparison; and the
// older names of the splitting and countdown helpers of QZString.
class StringUtils {
 public:
  template <class T>
  static std::optional<std::vector<T>> GetArray(std::string_view str, std::string_view separator = "|") {
    return QZString::ToArray<T>(str, separator);
  }
  template <class T>
  static std::map<T, int> GetDictionary(std::string_view str, std::string_view separator = "|") {
    return QZString::ToDictionary<T>(str, separator);
  }
  template <class T1, class T2>
  static std::vector<std::pair<T1, T2>> GetKeyValArray(std::string_view str) {
    return QZString::ToKeyValArray<T1, T2>(str);
  }
  template <class T1, class T2>
  static bool TryGetKeyVal(std::string_view str, std::pair<T1, T2>& keyValue) {
    return QZString::TryGetKeyVal(str, keyValue);
  }

  static std::string GetHourAndMinAndSec(int64_t second) { return QZString::GetHourAndMinAndSec(second); }
  static std::string GetMinAndSec(int64_t second) { return QZString::GetMinAndSec(second); }
  static std::string GetDayAndHourAndMinAndSec(int64_t second) { return QZString::GetDayAndHourAndMinAndSec(second); }

  static std::string Wrap(std::string_view str) { return QZStringExt::ToWrap(str); }
  static std::string SpecialCharacters(std::string_view str) { return QZStringExt::ToBlank(QZStringExt::ToWrap(str)); }

  // Base64 of the UTF-8 bytes; decoding gives nothing when `input` is not Base64.
  static std::string Base64Encode(std::string_view input);
  static std::optional<std::string> Base64Decode(std::string_view input);
  // Base64 of the text's bytes in `encodeType`; a text that cannot be
  // converted (malformed UTF-8) comes back unchanged.
  static std::string Base64Encode(TextEncoding encodeType, std::string_view input);
  // Nothing when `input` is not Base64; decoded bytes that do not read in
  // `encodeType` give `input` unchanged.
  static std::optional<std::string> Base64Decode(TextEncoding encodeType, std::string_view input);

  // Server bodies: Base64 (standard alphabet, padded, one line) of the gzip
  // stream of the text's UTF-8 bytes; and back. Decompressing gives nothing
  // when the text is not Base64 of a gzip stream.
  static std::string CompressString(std::string_view str);
  static std::optional<std::string> DecompressString(std::string_view str);

  // The characters of `eName` that are decimal digits of any script (each
  // read as its value) or "-", read as int32 (0 when they do not make a
  // number).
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
