#pragma once

#include <string>

#include "framework/base/FrameworkException.h"

namespace Framework {

// Thrown by BinaryReader when fewer bytes remain than a read needs.
class EndOfStreamException : public FrameworkException {
 public:
  explicit EndOfStreamException(const std::string& message = "Unable to read beyond the end of the stream.")
      : FrameworkException(message) {}
};

}  // namespace Framework
