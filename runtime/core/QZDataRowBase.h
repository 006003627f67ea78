#pragma once

#include "framework/datatable/DataRowBase.h"
#include "runtime/core/QZModelBase.h"

namespace QZ {

// A model record that is also a row of the framework's data tables: the
// base of every content-table row. The row's id is the model's `m_Id`.
class QZDataRowBase : public QZModelBase, public Framework::DataRowBase {
 public:
  int Id() const override { return m_Id; }

  using Framework::DataRowBase::ParseDataRow;
  // The model's parse forms read the row the framework's way.
  bool ParseDataRow(const std::string& text, void* /*userData*/) override {
    return ParseDataRow(std::string_view(text), std::any{});
  }
  bool ParseDataRow(const uint8_t* bytes, int startIndex, int length, void* /*userData*/) override {
    return ParseDataRow(std::span<const uint8_t>(bytes, static_cast<size_t>(startIndex) + static_cast<size_t>(length)),
                        startIndex, length, std::any{});
  }

 protected:
  QZDataRowBase() = default;

  QZ_RECORD_DERIVED(QZDataRowBase, QZModelBase)
};

}  // namespace QZ
