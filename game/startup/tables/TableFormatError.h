#pragma once

#include <stdexcept>
#include <string>

namespace QZ::Main {

// A table row that does not follow its table's layout. The data table that
// reads the row fails as a whole and names the line or record.
class TableFormatError : public std::runtime_error {
 public:
  explicit TableFormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace QZ::Main
