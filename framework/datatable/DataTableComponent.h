#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/datatable/DataTable.h"

namespace Framework {

// The content tables: at most one table per row class and table name (the
// empty name is the usual, unnamed table). Tables are read through their
// own ReadData / ParseData and live until destroyed or shut down.
class DataTableComponent : public FrameworkComponent {
 public:
  int Count() const { return static_cast<int>(tables_.size()); }

  template <class T>
  bool HasDataTable(const std::string& name = {}) const {
    return HasDataTable(typeid(T), name);
  }
  bool HasDataTable(const std::type_info& rowType, const std::string& name = {}) const {
    return GetDataTable(rowType, name) != nullptr;
  }

  // Null when there is no such table.
  template <class T>
  DataTable<T>* GetDataTable(const std::string& name = {}) const {
    return static_cast<DataTable<T>*>(GetDataTable(typeid(T), name));
  }
  DataTableBase* GetDataTable(const std::type_info& rowType, const std::string& name = {}) const;
  // In creation order.
  std::vector<DataTableBase*> GetAllDataTables() const;

  // Throws FrameworkException "Already exist data table '<full name>'." when
  // the row class already has a table of that name.
  template <class T>
  DataTable<T>* CreateDataTable(const std::string& name = {}) {
    return static_cast<DataTable<T>*>(Add(std::make_unique<DataTable<T>>(name)));
  }

  // False when there was no such table.
  template <class T>
  bool DestroyDataTable(const std::string& name = {}) {
    return DestroyDataTable(GetDataTable(typeid(T), name));
  }
  bool DestroyDataTable(const std::type_info& rowType, const std::string& name = {}) {
    return DestroyDataTable(GetDataTable(rowType, name));
  }
  bool DestroyDataTable(const DataTableBase* table);

  void Shutdown() override { tables_.clear(); }

 private:
  DataTableBase* Add(std::unique_ptr<DataTableBase> table);

  std::vector<std::unique_ptr<DataTableBase>> tables_;
};

}  // namespace Framework
