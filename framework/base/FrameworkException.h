#pragma once

#include <stdexcept>
#include <string>

namespace Framework {

// Thrown by framework modules when they are called with invalid arguments
// (a null handler, a record that did not come from its pool, ...).
class FrameworkException : public std::runtime_error {
 public:
  explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Framework
