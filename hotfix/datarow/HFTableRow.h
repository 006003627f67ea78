#pragma once

#include <tuple>

#include "game/startup/tables/TableRowCodec.h"
#include "hotfix/datarow/HFModelBase.h"

namespace QZ::Hotfix {

// A layer row read by its column list (`Derived::Columns()`), with the same
// table conventions as the main layer's rows: text cells split at tabs with
// double quotes trimmed, cell 1 the id, cell 2 not read; byte rows the id
// and the fields in order. A malformed cell throws.
template <class Derived>
class HFTableRow : public HFModelBase {
 public:
  bool ParseDataRow(std::string_view dataRowString, const std::any& /*userData*/) override {
    m_Id = Main::TableRowCodec<Derived>::ReadText(static_cast<Derived&>(*this), dataRowString);
    return true;
  }
  bool ParseDataRow(std::span<const uint8_t> dataRowBytes, int startIndex, int length,
                    const std::any& /*userData*/) override {
    m_Id = Main::TableRowCodec<Derived>::ReadBinary(
        static_cast<Derived&>(*this),
        dataRowBytes.subspan(static_cast<size_t>(startIndex), static_cast<size_t>(length)));
    return true;
  }
  // Rows build no property array.
  void GeneratePropertyArray() {}
};

}  // namespace QZ::Hotfix
