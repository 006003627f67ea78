#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace QZ {

// Keeps personal data and secrets out of log lines. The bridge, login and
// withdrawal code pass identifiers, accounts and whole JSON texts through it
// before logging them.
class LogRedactor {
 public:
  // "***" followed by the last `keep` characters (only "***" for short texts).
  static std::string Mask(std::string_view value, std::size_t keep = 2);

  // The JSON text with the value of every member whose key is sensitive
  // (at any depth) masked; a text that is not JSON is masked as a whole.
  static std::string RedactJson(std::string_view json);
  static std::string RedactJson(std::string_view json, const std::vector<std::string>& sensitiveKeys);

  // Keys treated as personal or secret by RedactJson(json): device, login
  // and profile ids, names, contact data, payee details, auth codes. A key is
  // sensitive when it equals one of them (letter case aside).
  static const std::vector<std::string>& DefaultSensitiveKeys();
  static bool IsSensitiveKey(std::string_view key, const std::vector<std::string>& sensitiveKeys);
};

}  // namespace QZ
