#pragma once

#include "hotfix/datatable/DataRowBase.h"

namespace QZ::Hotfix {

// Base of the layer's rows: the id, and parse forms that only say they are
// not implemented (the rows override them).
class HFDataTable : public DataRowBase {
 public:
  int Id() const override { return m_Id; }
  bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
  bool ParseDataRow(std::span<const uint8_t> dataRowBytes, int startIndex, int length,
                    const std::any& userData) override;

 protected:
  int m_Id = 0;
};

}  // namespace QZ::Hotfix
