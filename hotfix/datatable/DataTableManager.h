#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/base/FrameworkException.h"
#include "hotfix/base/HFTypeName.h"
#include "hotfix/datatable/DataTable.h"

namespace QZ::Hotfix {

// The layer's tables, keyed by row type and table name.
class DataTableManager {
 public:
  int Count() const { return static_cast<int>(m_DataTables.size()); }

  // Throw FrameworkException for none.
  void SetDataProviderHelper(DefaultDataTableHelper* helper);
  void SetDataTableHelper(DefaultDataTableHelper* helper);

  template <class T>
  bool HasDataTable(const std::string& name = {}) const {
    return GetDataTable<T>(name) != nullptr;
  }
  bool HasDataTable(const std::type_info& rowType, const std::string& name = {}) const {
    return GetDataTable(rowType, name) != nullptr;
  }
  template <class T>
  DataTable<T>* GetDataTable(const std::string& name = {}) const {
    return dynamic_cast<DataTable<T>*>(GetDataTable(typeid(T), name));
  }
  DataTableBase* GetDataTable(const std::type_info& rowType, const std::string& name = {}) const;
  std::vector<DataTableBase*> GetAllDataTables() const;

  // Throws FrameworkException without helpers, for a type that is not a row
  // class, or when the table exists.
  template <class T>
  DataTable<T>* CreateDataTable(const std::string& name = {}) {
    if (!m_DataProviderHelper) throw Framework::FrameworkException("You must set data provider helper first.");
    if constexpr (!std::is_base_of_v<DataRowBase, T>) {
      throw Framework::FrameworkException("Data row type '" + HFTypeName(typeid(T)) + "' is invalid.");
    } else {
      const std::string key = DataTableBase::KeyOf(typeid(T), name);
      if (m_DataTables.count(key)) throw Framework::FrameworkException("Already exist data table '" + key + "'.");
      auto table = std::make_unique<DataTable<T>>(name, m_DataTableHelper);
      DataTable<T>* raw = table.get();
      m_DataTables.emplace(key, std::move(table));
      return raw;
    }
  }

  bool DestroyDataTable(const std::type_info& rowType, const std::string& name = {});
  bool DestroyDataTable(DataTableBase* dataTable);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  void Shutdown();

 private:
  std::map<std::string, std::unique_ptr<DataTableBase>> m_DataTables;
  DefaultDataTableHelper* m_DataProviderHelper = nullptr;
  DefaultDataTableHelper* m_DataTableHelper = nullptr;
};

}  // namespace QZ::Hotfix
