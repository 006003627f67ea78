#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string_view>

namespace Framework {

// Base of every row class of a data table. A row fills itself from one row
// of its table file: a text line (ParseDataRow with text) or one binary
// record (ParseDataRow with bytes). A row that cannot be read either returns
// false or throws; both fail the whole table. The forms a row class does not
// override refuse with a warning.
class DataRowBase {
 public:
  virtual ~DataRowBase() = default;

  virtual int Id() const = 0;

  virtual bool ParseDataRow(std::string_view dataRowString, const std::any& userData);
  // The `length` bytes of `dataRowBytes` from `startIndex` on.
  virtual bool ParseDataRow(std::span<const uint8_t> dataRowBytes, int startIndex, int length,
                            const std::any& userData);
};

}  // namespace Framework
