#pragma once

#include <memory>

#include "hotfix/datatable/DataTableManager.h"
#include "hotfix/datatable/DefaultDataTableHelper.h"

namespace QZ::Hotfix {

// The layer's data-table component: a table manager with the default row
// parser, both made by Init. Reach the tables through Manager().
class DataTableComponent {
 public:
  void Init();

  DataTableManager& Manager() { return *m_DataTableManager; }
  const DataTableManager& Manager() const { return *m_DataTableManager; }

  int Count() const { return Manager().Count(); }
  template <class T>
  bool HasDataTable(const std::string& name = {}) const {
    return Manager().HasDataTable<T>(name);
  }
  template <class T>
  DataTable<T>* GetDataTable(const std::string& name = {}) const {
    return Manager().GetDataTable<T>(name);
  }
  template <class T>
  DataTable<T>* CreateDataTable(const std::string& name = {}) {
    return Manager().CreateDataTable<T>(name);
  }
  template <class T>
  bool DestroyDataTable(const std::string& name = {}) {
    return Manager().DestroyDataTable(typeid(T), name);
  }

 private:
  std::unique_ptr<DataTableManager> m_DataTableManager;
  std::unique_ptr<DefaultDataTableHelper> m_Helper;
};

}  // namespace QZ::Hotfix
