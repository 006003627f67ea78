#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/startup/tables/TableRowCodec.h"
#include "runtime/core/QZDataRowBase.h"

namespace QZ::Main {

// Base of the content-table rows: both parse forms come from the row
// class's column list (`Derived::Columns()`). A row class may add
// `void Validate() const`, run after either parse, which throws
// TableFormatError for values its readers cannot use (a per-country list
// too short to index, for example), so that the table fails at load
// instead of a reader failing later.
template <class Derived, class Base = QZ::QZDataRowBase>
class QZTableRow : public Base {
 public:
  using Base::ParseDataRow;

  bool ParseDataRow(std::string_view dataRowString, const std::any& /*userData*/) override {
    Finish(TableRowCodec<Derived>::ReadText(Self(), dataRowString));
    return true;
  }

  bool ParseDataRow(std::span<const uint8_t> dataRowBytes, int startIndex, int length,
                    const std::any& /*userData*/) override {
    Finish(TableRowCodec<Derived>::ReadBinary(
        Self(), dataRowBytes.subspan(static_cast<size_t>(startIndex), static_cast<size_t>(length))));
    return true;
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  void Finish(int id) {
    this->m_Id = id;
    if constexpr (requires(const Derived& row) { row.Validate(); }) Self().Validate();
  }
};

}  // namespace QZ::Main
