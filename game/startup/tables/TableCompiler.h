#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {
class DataTableComponent;
}

namespace QZ::Main {

struct QZDataTableType;

// Turns a text table into its binary form: for every row line (blank lines
// and "#" lines skipped) a 7-bit length and the binary row. The table is
// refused when a row does not parse or check, when an id repeats, or when
// the binary form read back into `tables` fails the table's checks (which
// may look at the tables compiled before it).
class TableCompiler {
 public:
  // The error text (naming the line) when the table is refused.
  static std::optional<std::string> Compile(const QZDataTableType& type, std::string_view text,
                                            Framework::DataTableComponent& tables, std::vector<uint8_t>& bytes);
};

}  // namespace QZ::Main
