/*
 * Owns the tables in a vector kept in creation order and finds them by a linear scan on row type
 * and name. Add uses that same lookup to keep each pair of type and name unique. Destroying a
 * table erases its owning pointer, so pointers handed out for it earlier dangle.
 */
#include "framework/datatable/DataTableComponent.h"

#include <algorithm>

#include "framework/base/FrameworkException.h"

namespace Framework {

DataTableBase* DataTableComponent::GetDataTable(const std::type_info& rowType, const std::string& name) const {
  for (const auto& table : tables_) {
    if (table->Type() == rowType && table->Name() == name) return table.get();
  }
  return nullptr;
}

std::vector<DataTableBase*> DataTableComponent::GetAllDataTables() const {
  std::vector<DataTableBase*> all;
  all.reserve(tables_.size());
  for (const auto& table : tables_) all.push_back(table.get());
  return all;
}

bool DataTableComponent::DestroyDataTable(const DataTableBase* table) {
  const auto it = std::find_if(tables_.begin(), tables_.end(), [table](const auto& t) { return t.get() == table; });
  // Null arrives here when a lookup by type and name found nothing.
  if (table == nullptr || it == tables_.end()) return false;
  tables_.erase(it);
  return true;
}

DataTableBase* DataTableComponent::Add(std::unique_ptr<DataTableBase> table) {
  if (HasDataTable(table->Type(), table->Name())) {
    throw FrameworkException("Already exist data table '" + table->FullName() + "'.");
  }
  tables_.push_back(std::move(table));
  return tables_.back().get();
}

}  // namespace Framework
