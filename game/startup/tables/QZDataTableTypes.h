#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {
class DataTableBase;
class DataTableComponent;
}  // namespace Framework

namespace QZ::Main {

// What the loader and the table compiler need of one row class, found by
// table name or by full row class name ("QZ.Main.QZStageInfo").
struct QZDataTableType {
  std::string_view tableName;     // "StageInfo"
  std::string_view rowClassName;  // "QZ.Main.QZStageInfo"

  // Creates the table of this row class; throws Framework::FrameworkException
  // when the component already has one of that name.
  Framework::DataTableBase* (*create)(Framework::DataTableComponent& tables, const std::string& name);
  // The checks that need the whole table, after a read: enough rows for
  // the readers, and lists that must reach positions named by another
  // table. The error text when the table cannot be used.
  std::optional<std::string> (*checkTable)(const Framework::DataTableBase& table,
                                           const Framework::DataTableComponent& tables);
  // The binary row (without its length) of one text row, and the row's id;
  // throws TableFormatError for a row that does not parse or check.
  std::vector<uint8_t> (*compileRow)(std::string_view line, int& id);
};

class QZDataTableTypes {
 public:
  static constexpr std::string_view kRowClassPrefix = "QZ.Main.QZ";

  // The 26 row classes in the order of QZDataTableNameList.
  static const std::vector<QZDataTableType>& All();
  // Null when no row class has that name.
  static const QZDataTableType* FindByRowClass(std::string_view rowClassName);
  static const QZDataTableType* FindByTable(std::string_view tableName);
};

}  // namespace QZ::Main
