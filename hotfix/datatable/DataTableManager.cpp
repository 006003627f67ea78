#include "hotfix/datatable/DataTableManager.h"

namespace QZ::Hotfix {

using Framework::FrameworkException;

void DataTableManager::SetDataProviderHelper(DefaultDataTableHelper* helper) {
  if (!helper) throw FrameworkException("Data provider helper is invalid.");
  m_DataProviderHelper = helper;
}

void DataTableManager::SetDataTableHelper(DefaultDataTableHelper* helper) {
  if (!helper) throw FrameworkException("Data table helper is invalid.");
  m_DataTableHelper = helper;
}

DataTableBase* DataTableManager::GetDataTable(const std::type_info& rowType, const std::string& name) const {
  const auto found = m_DataTables.find(DataTableBase::KeyOf(rowType, name));
  return found == m_DataTables.end() ? nullptr : found->second.get();
}

std::vector<DataTableBase*> DataTableManager::GetAllDataTables() const {
  std::vector<DataTableBase*> all;
  for (const auto& entry : m_DataTables) all.push_back(entry.second.get());
  return all;
}

bool DataTableManager::DestroyDataTable(const std::type_info& rowType, const std::string& name) {
  const auto found = m_DataTables.find(DataTableBase::KeyOf(rowType, name));
  if (found == m_DataTables.end()) return false;
  found->second->Shutdown();
  m_DataTables.erase(found);
  return true;
}

bool DataTableManager::DestroyDataTable(DataTableBase* dataTable) {
  if (!dataTable) throw FrameworkException("Data table is invalid.");
  return DestroyDataTable(dataTable->Type(), dataTable->Name());
}

void DataTableManager::Shutdown() {
  for (auto& entry : m_DataTables) entry.second->Shutdown();
  m_DataTables.clear();
}

}  // namespace QZ::Hotfix
