#pragma once

#include <string>

#include "framework/base/FrameworkException.h"

namespace Framework {

// Thrown for a malformed format string, a format that does not fit the value,
// or malformed encoded data (7-bit integers, string lengths).
class FormatException : public FrameworkException {
 public:
  explicit FormatException(const std::string& message = "Input string was not in a correct format.")
      : FrameworkException(message) {}
};

}  // namespace Framework
