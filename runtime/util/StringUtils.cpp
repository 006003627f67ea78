/*
 * Encodes text as Base64, encrypts and compresses it, prints remaining times and sizes, and checks
 * names and versions. Encryption passes the text through RunCipher and spells the bytes as dashed
 * hex; decryption undoes the hex first and then runs the same routine in the other direction. The
 * AES calls without an IV fetch it from the configuration on each call and hand over to the calls
 * that take one. AES failures are logged and come back as an empty string, while bad Base64 comes
 * back as an empty optional.
 */
#include "runtime/util/StringUtils.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>
#include <vector>

#include "engine/render/Utf8.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/utility/Base64.h"
#include "framework/utility/Gzip.h"
#include "framework/utility/NumberParse.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/core/QZConstant.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"
#include "runtime/util/TextCodec.h"

namespace QZ {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The first `count` characters (code points) of UTF-8 text.
std::string FirstCharacters(std::string_view text, size_t count) {
  // Stepping over continuation bytes (10xxxxxx) moves `pos` from one lead byte to the next, so a
  // character is not cut in half.
  size_t pos = 0, seen = 0;
  while (pos < text.size() && seen < count) {
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    ++seen;
  }
  return std::string(text.substr(0, pos));
}

const EVP_CIPHER* CipherForKey(size_t keyBytes) {
  switch (keyBytes) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

std::optional<std::string> RunCipher(std::string_view data, std::string_view keyText, std::string_view iv,
                                     bool encrypt) {
  // The cut counts characters but the cipher counts bytes: eight three-byte characters make a
  // 24-byte AES-192 key, while eleven make 33 bytes and are refused.
  const std::string key = FirstCharacters(keyText, 32);
  const EVP_CIPHER* cipher = CipherForKey(key.size());
  if (cipher == nullptr || iv.size() != 16) {
    QZDebug::Error("AES: the key must be 16, 24 or 32 bytes and the IV 16 bytes");
    return std::nullopt;
  }
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Padding adds at most one 16-byte block, so 32 spare bytes hold the output of both directions.
  std::vector<unsigned char> out(data.size() + 32);
  int written = 0, last = 0;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  const auto* in = reinterpret_cast<const unsigned char*>(data.data());
  // The && chain stops at the first failed step. The final call writes behind the `written` bytes;
  // when decrypting it also checks the padding, so a wrong key usually fails there.
  const bool ok = ctx && EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) == 1 &&
                  EVP_CipherUpdate(ctx.get(), out.data(), &written, in, static_cast<int>(data.size())) == 1 &&
                  EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) == 1;
  if (!ok) {
    QZDebug::Error("AES: the text could not be decrypted");
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(written + last));
}

std::string ToHexWithDashes(std::string_view bytes) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += '-';
    const auto b = static_cast<unsigned char>(bytes[i]);
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

std::optional<std::string> FromHexWithDashes(std::string_view text) {
  std::string out;
  // Split gives one empty part for an empty text, so empty input is refused.
  for (const auto& part : QZString::Split(text, "-")) {
    if (part.empty() || part.size() > 2) return std::nullopt;
    try {
      size_t used = 0;
      const int value = std::stoi(part, &used, 16);
      // stoi stops at the first bad character: "1G" reads as 1 with one character used, and is
      // refused here.
      if (used != part.size()) return std::nullopt;
      out += static_cast<char>(value);
    } catch (...) {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

std::string StringUtils::Base64Encode(std::string_view input) { return Framework::Base64::Encode(input); }

std::optional<std::string> StringUtils::Base64Decode(std::string_view input) {
  return Framework::Base64::DecodeText(input);
}

std::string StringUtils::Base64Encode(TextEncoding encodeType, std::string_view input) {
  const auto bytes = TextCodec::Encode(encodeType, input);
  return bytes ? Framework::Base64::Encode(*bytes) : std::string(input);
}

std::optional<std::string> StringUtils::Base64Decode(TextEncoding encodeType, std::string_view input) {
  const auto bytes = Framework::Base64::DecodeText(input);
  if (!bytes) return std::nullopt;
  return TextCodec::Decode(encodeType, *bytes).value_or(std::string(input));
}

namespace {

// The zero of every run of Unicode decimal digits (general category Nd); each
// run holds the digits 0 to 9 in order.
constexpr char32_t kDigitZeros[] = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,   0xC66,
    0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,
    0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,
    0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0,
    0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60,
    0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0,
};

// The value 0 to 9 of a decimal digit of any script; -1 for anything else.
int DigitValue(char32_t c) {
  // U+0665 lies 5 above the zero 0x660, so it reads as 5.
  for (char32_t zero : kDigitZeros)
    if (c >= zero && c < zero + 10) return static_cast<int>(c - zero);
  return -1;
}

}  // namespace

// Kept characters close up: "Lv-12a3" becomes "-123" and gives -123.
int StringUtils::GetNumbers(std::string_view eName) {
  std::string kept;
  for (const Engine::CodePoint& c : Engine::DecodeUtf8(eName)) {
    const int digit = DigitValue(c.value);
    if (digit >= 0) {
      kept += static_cast<char>('0' + digit);
    } else if (c.value == U'-') {
      kept += '-';
    }
  }
  return Framework::NumberParse::ParseInt(kept).value_or(0);
}

std::string StringUtils::GetSurplusTime(int type, bool showDay) {
  const DateTime now = QZTimeUtils::GetDateTimeM(QZTimeUtils::CurrentTimeMillis());
  // Seconds to the next midnight, 1 to 86400; at 00:00:00 a full day is left.
  const int64_t s = 86400 - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
  int64_t d = 0;
  if (type == 2) d = 7 - now.DayOfWeek();
  if (type == 3) d = DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day();
  if (d > 0 && showDay) return std::to_string(d) + "天 " + QZString::GetHourAndMinAndSec(s);
  // On the 28th of a 30-day month at 22:00:00, type 3 has d = 2 and s = 7200, so this prints
  // "50:00:00", where the branch with days prints "2天 02:00:00".
  return QZString::GetHourAndMinAndSec(d * 86400 + s);
}

// With both arguments given, an int in first place picks the overload by type instead, so a time
// must be passed as int64_t.
std::string StringUtils::GetSurplusTime(int64_t endMillis, bool showDay) {
  // The division drops the fraction, so less than a second left already gives "". A count of 90061
  // prints as "1天 01:01:01" or "25:01:01".
  const int64_t s = (endMillis - QZTimeUtils::CurrentTimeMillis()) / 1000;
  if (s <= 0) return {};
  return showDay ? QZString::GetDayAndHourAndMinAndSec(s) : QZString::GetHourAndMinAndSec(s);
}

std::string StringUtils::GetLengthString(int64_t length) {
  if (length < 1024) return std::to_string(length) + " B";
  // The unit is chosen before rounding, so 1048575 bytes print as 1024.00 KB.
  if (length < 1048576) return QZString::Format("{0:F2} KB", static_cast<float>(length) / 1024.0f);
  if (length < 1073741824) return QZString::Format("{0:F2} MB", static_cast<float>(length) / 1048576.0f);
  return QZString::Format("{0:F2} GB", static_cast<float>(length) / 1073741824.0f);
}

bool StringUtils::CompareVersion(std::string_view softVersion1, std::string_view softVersion2) {
  // Bytes are compared from the left, so equal texts pass and "1.2" ranks below "1.2.0".
  return softVersion1.compare(softVersion2) >= 0;
}

bool StringUtils::IsLegalName(std::string_view input) {
  if (input.empty()) return false;
  size_t i = 0;
  while (i < input.size()) {
    const auto c = static_cast<unsigned char>(input[i]);
    if (c < 0x80) {
      if (!std::isalnum(c)) return false;
      ++i;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < input.size()) {
      // Three UTF-8 bytes carry 4, 6 and 6 bits: E4 B8 80 gives 0x4000 | 0xE00 | 0 = 0x4E00, the
      // lowest ideograph accepted.
      const char32_t cp = ((c & 0x0F) << 12) | ((input[i + 1] & 0x3F) << 6) | (input[i + 2] & 0x3F);
      if (cp < 0x4E00 || cp > 0x9FA5) return false;
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

std::optional<std::string> StringUtils::ConfiguredAesIv() {
  const auto* config = Framework::FrameworkEntry::GetComponent<QZConfigComponent>();
  const std::string key(QZConstant::Config::AesIv);
  if (config == nullptr || !config->mCustomDic.ContainsKey(key)) return std::nullopt;
  return config->CustomStr(key);
}

std::string StringUtils::EncryptByAES(std::string_view input, std::string_view key) {
  const auto iv = ConfiguredAesIv();
  if (!iv) {
    QZDebug::Error("AES: no \"AesIv\" setting in the configuration");
    return {};
  }
  return EncryptByAES(input, key, *iv);
}

std::string StringUtils::DecryptByAES(std::string_view input, std::string_view key) {
  const auto iv = ConfiguredAesIv();
  if (!iv) {
    QZDebug::Error("AES: no \"AesIv\" setting in the configuration");
    return {};
  }
  return DecryptByAES(input, key, *iv);
}

std::string StringUtils::EncryptByAES(std::string_view input, std::string_view key, std::string_view iv) {
  const auto cipherText = RunCipher(input, key, iv, true);
  // Padding gives even an empty input one block, so a success is never empty: 16 bytes become 47
  // characters, and "" means failure.
  return cipherText ? ToHexWithDashes(*cipherText) : std::string();
}

std::string StringUtils::DecryptByAES(std::string_view input, std::string_view key, std::string_view iv) {
  const auto bytes = FromHexWithDashes(input);
  if (!bytes) {
    QZDebug::Error("AES: the cipher text is not hex bytes joined by \"-\"");
    return {};
  }
  // An encrypted empty text also decrypts to "", so the result alone does not tell it from a
  // failure.
  return RunCipher(*bytes, key, iv, false).value_or(std::string());
}

// Gzip output is binary, so Base64 comes last here and is undone first in DecompressString.
std::string StringUtils::CompressString(std::string_view str) {
  return Framework::Base64::Encode(Framework::Gzip::Compress(str));
}

std::optional<std::string> StringUtils::DecompressString(std::string_view str) {
  const auto bytes = Framework::Base64::Decode(str);
  if (!bytes) return std::nullopt;
  return Framework::Gzip::DecompressText(*bytes);
}

}  // namespace QZ
