#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace QZ::Hotfix {

class DataProvider;
class DefaultDataTableHelper;

// What every table of the layer offers, whatever its row class: its key
// (row type's full name, then "." and the name when there is one), its rows'
// count, adding a row from text or bytes, and reading its asset through its
// data provider.
class DataTableBase {
 public:
  DataTableBase(const std::type_info& rowType, std::string name, DefaultDataTableHelper* helper);
  virtual ~DataTableBase();

  const std::string& Name() const { return m_Name; }
  std::string FullName() const;
  const std::type_info& Type() const { return *m_RowType; }
  virtual int Count() const = 0;

  virtual bool AddDataRow(std::string_view dataRowString, const std::any& userData) = 0;
  virtual bool AddDataRow(std::span<const uint8_t> dataRowBytes, int startIndex, int length,
                          const std::any& userData) = 0;
  virtual void Shutdown() = 0;

  // Loads the table's asset; the end or failure arrives as a preload event.
  void ReadData(const std::string& dataAssetName, int priority = 0, std::any userData = {});
  bool ParseData(std::string_view dataString, const std::any& userData = {});
  bool ParseData(std::span<const uint8_t> dataBytes, const std::any& userData = {});
  bool ParseData(std::span<const uint8_t> dataBytes, int startIndex, int length, const std::any& userData = {});

  // The key of a table of that row type and name.
  static std::string KeyOf(const std::type_info& rowType, const std::string& name);

 private:
  const std::type_info* m_RowType;
  std::string m_Name;
  std::unique_ptr<DataProvider> m_DataProvider;
};

}  // namespace QZ::Hotfix
