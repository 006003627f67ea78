#pragma once

#include <vector>

#include "framework/datatable/DataTableComponent.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

// The rows of a loaded content table, in file order. A table that is not
// loaded (or a run without a data-table component) reads as no rows; every
// reader checks for that before it indexes.
class GameTables {
 public:
  template <class T>
  static std::vector<const T*> All() {
    const Framework::DataTableComponent* component = QZ::GameEntryBase::DataTable();
    if (component == nullptr) return {};
    const auto* table = component->GetDataTable<T>();
    return table == nullptr ? std::vector<const T*>{} : table->GetAllDataRows();
  }
};

}  // namespace QZ::Main
