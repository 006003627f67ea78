#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "game/startup/tables/TableRowCodec.h"
#include "runtime/core/QZDataRowBase.h"

namespace QZ::Main {

namespace detail {
template <class C>
constexpr auto ColumnField(const C& column) {
  if constexpr (std::is_same_v<C, SkippedColumn>) {
    return std::tuple<>{};
  } else {
    return std::make_tuple(QZ::Record::Field(column.name, column.member));
  }
}
}  // namespace detail

// Base of the content-table rows: both parse forms come from the row
// class's column list (`Derived::Columns()`). A row class may add
// `void Validate() const`, run after either parse, which throws
// TableFormatError for values its readers cannot use (a per-country list
// too short to index, for example), so that the table fails at load
// instead of a reader failing later. The same column list declares the
// row's record members (one stored field per column, under the column's
// name), so both JSON mappings write the row's values and not only its base.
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

  using RecordSelf = Derived;
  static auto RecordMembers() {
    if constexpr (std::is_same_v<Base, QZ::QZDataRowBase>) {
      return std::tuple_cat(Base::RecordMembers(), std::apply(
                                                       [](const auto&... column) {
                                                         return std::tuple_cat(detail::ColumnField(column)...);
                                                       },
                                                       Derived::Columns()));
    } else {
      // A row base of its own (the form rows') declares the members its columns fill.
      return Base::RecordMembers();
    }
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  void Finish(int id) {
    this->m_Id = id;
    if constexpr (requires(const Derived& row) { row.Validate(); }) Self().Validate();
  }
};

}  // namespace QZ::Main
