/*
 * Turns a table name into a row class, creates that class's table in the given component and
 * starts the load of its data. The row classes sit in a map built once, from full type name to a
 * function that creates the table. A name that fails a check ends in a warning, before any table
 * is created.
 */
#include "hotfix/datarow/DataTableExtension.h"

#include <functional>
#include <map>
#include <vector>

#include "framework/base/Log.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/datatable/DataTableComponent.h"

namespace QZ::Hotfix {

namespace {

using TableMaker = std::function<DataTableBase*(DataTableComponent&)>;

// The layer's row classes by full name.
const std::map<std::string, TableMaker>& RowClasses() {
  // Built on the first call and kept afterwards. A row class missing from this list cannot be
  // loaded by name.
  static const std::map<std::string, TableMaker> classes = [] {
    std::map<std::string, TableMaker> made;
    // The null pointer arguments only let the compiler deduce Row; they are never dereferenced.
    const auto add = [&made]<class Row>(Row*) {
      made[HFTypeName(typeid(Row))] = [](DataTableComponent& c) { return c.CreateDataTable<Row>(); };
    };
    add(static_cast<HFEntityInfo*>(nullptr));
    add(static_cast<HFSceneInfo*>(nullptr));
    add(static_cast<HFSoundInfo*>(nullptr));
    add(static_cast<HFUIFormInfo*>(nullptr));
    return made;
  }();
  return classes;
}

}  // namespace

void DataTableExtension::LoadDataTable(DataTableComponent& dataTableComponent, const std::string& dataTableName,
                                       const std::string& /*dataTableAssetName*/, std::any userData) {
  if (dataTableName.empty()) {
    Framework::Log::Warning("Data table name is invalid.");
    return;
  }
  // "EntityInfo_2" splits into "EntityInfo" and "2"; "A_B_C" gives three parts and is refused
  // below.
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t cut = dataTableName.find('_', start);
    parts.push_back(dataTableName.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  if (parts.size() > 2) {
    Framework::Log::Warning("Data table name is invalid.");
    return;
  }
  const std::string className = std::string(DataRowClassPrefixName) + parts[0];
  const auto found = RowClasses().find(className);
  if (found == RowClasses().end()) {
    Framework::Log::Warning("Can not get data row type with class name '" + className + "'.");
    return;
  }
  // The class came from the first part only, but the full name, suffix included, selects the asset
  // to read.
  found->second(dataTableComponent)->ReadData(dataTableName, 100, std::move(userData));
}

}  // namespace QZ::Hotfix
