#pragma once

#include <string>

namespace QZ {

// Percent-escaping of URL data strings (RFC 3986 unreserved characters stay).
class WebUtility {
 public:
  static std::string EscapeString(const std::string& stringToEscape);
  // Invalid escapes are kept as they are.
  static std::string UnescapeString(const std::string& stringToUnescape);
};

}  // namespace QZ
