#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/datatable/DataRowBase.h"

namespace Framework {

// The part of a data table that does not depend on its row class: its name,
// reading its file, and cutting the file into rows.
//
// Text file: UTF-8 lines cut at CR, LF or CR LF; empty lines and lines that
// begin with "#" are skipped; every other line is one row. Binary file: a
// sequence of records, each a 7-bit encoded length followed by that many
// bytes of row. A table is read all or nothing: when one row fails (its
// parse returns false or throws, or its id is already taken) no row of that
// read is added, and the error names the line (or record) that failed.
class DataTableBase {
 public:
  virtual ~DataTableBase();
  DataTableBase(const DataTableBase&) = delete;
  DataTableBase& operator=(const DataTableBase&) = delete;

  const std::string& Name() const { return name_; }
  // The row type's name, followed by "." and the table name for a named table.
  const std::string& FullName() const { return fullName_; }
  const std::type_info& Type() const { return type_; }

  virtual int Count() const = 0;
  virtual bool HasDataRow(int id) const = 0;
  virtual void RemoveAllDataRows() = 0;

  // Loads the asset through the resource component and reads it: a name
  // ending in ".bytes" as a binary table, any other as a text table. Ends,
  // on a later frame, with LoadDataTableSuccessEventArgs or
  // LoadDataTableFailureEventArgs on the event hub. A table destroyed
  // before the asset arrives reports nothing.
  void ReadData(const std::string& dataTableAssetName, int priority = 0, std::any userData = {});

  // Reads rows at once. False (with a logged warning) when a row fails.
  bool ParseData(std::string_view dataTableString, const std::any& userData = {});
  bool ParseData(std::span<const uint8_t> dataTableBytes, const std::any& userData = {});
  // Throws FrameworkException when the range does not lie inside the bytes.
  bool ParseData(std::span<const uint8_t> dataTableBytes, int startIndex, int length, const std::any& userData = {});

  // The dotted full name of a C++ type ("QZ.Main.QZStageInfo").
  static std::string TypeName(const std::type_info& type);

 protected:
  DataTableBase(const std::type_info& type, std::string name);

  virtual std::unique_ptr<DataRowBase> CreateDataRow() const = 0;
  // Takes the rows of one successful read, in file order.
  virtual void AddDataRows(std::vector<std::unique_ptr<DataRowBase>> rows) = 0;

 private:
  class RowBatch;

  // The error text of a failed read, nothing on success.
  std::optional<std::string> ReadText(std::string_view text, const std::any& userData);
  std::optional<std::string> ReadBytes(std::span<const uint8_t> bytes, const std::any& userData);
  // Fires the read's success event, or its failure event after logging the error.
  void ReportRead(const std::string& assetName, const std::optional<std::string>& error, const std::any& userData) const;

  const std::type_info& type_;
  std::string name_;
  std::string fullName_;
  // Expires with the table, so that a late asset answer finds it gone.
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace Framework
