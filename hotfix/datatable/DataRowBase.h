#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string_view>

namespace QZ::Hotfix {

// A row of the layer's data tables: its id and its two parse forms. Each form
// returns whether the row was read; a malformed cell may throw instead.
class DataRowBase {
 public:
  virtual ~DataRowBase() = default;

  virtual int Id() const = 0;
  virtual bool ParseDataRow(std::string_view dataRowString, const std::any& userData) = 0;
  // The base has no byte form: it logs that and fails.
  virtual bool ParseDataRow(std::span<const uint8_t> dataRowBytes, int startIndex, int length, const std::any& userData);
};

}  // namespace QZ::Hotfix
