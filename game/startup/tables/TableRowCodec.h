#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/utility/BinaryReader.h"
#include "framework/utility/BinaryWriter.h"
#include "game/startup/tables/TableCell.h"
#include "game/startup/tables/TableColumns.h"
#include "game/startup/tables/TableFormatError.h"
#include "game/startup/tables/TableValues.h"

namespace QZ::Main {

// Reads and writes the rows of one row class from its column list
// (TableColumns.h). Text row: column 0 unread, column 1 the `Id`, then one
// column per listed column; columns after the last are not read. Binary
// row: the `Id` as a 7-bit integer, then every listed field but the skipped
// ones, in list order. Faults throw TableFormatError naming the column or field.
template <class Row>
class TableRowCodec {
 public:
  static constexpr size_t kTextColumns = 2 + std::tuple_size_v<decltype(Row::Columns())>;

  // Fills the fields from a text row and returns its `Id`.
  static int ReadText(Row& row, std::string_view line) {
    const auto cells = TextCells(line);
    const int id = IdFromText(cells);
    size_t index = 2;
    std::apply([&](const auto&... column) { (ReadTextColumn(row, column, cells, index++), ...); }, Row::Columns());
    return id;
  }

  // Fills the fields from the bytes of one binary row and returns its `Id`.
  // Bytes after the last field are ignored.
  static int ReadBinary(Row& row, std::span<const uint8_t> record) {
    Framework::BinaryReader reader(record);
    const int id = Field("Id", [&] { return reader.Read7BitEncodedInt(); });
    std::apply([&](const auto&... column) { (ReadBinaryColumn(row, column, reader), ...); }, Row::Columns());
    return id;
  }

  // The binary row (without its length) of a text row. Array cells are
  // stored as their text, exactly as the column holds them.
  static std::vector<uint8_t> TextToBinary(std::string_view line) {
    const auto cells = TextCells(line);
    Framework::BinaryWriter writer;
    writer.Write7BitEncodedInt(IdFromText(cells));
    size_t index = 2;
    std::apply([&](const auto&... column) { (WriteColumn(column, cells, index++, writer), ...); }, Row::Columns());
    return writer.Take();
  }

 private:
  using Cells = std::vector<std::string_view>;

  static Cells TextCells(std::string_view line) {
    Cells cells = TableCell::SplitColumns(line);
    if (cells.size() < kTextColumns) {
      throw TableFormatError("the row has " + std::to_string(cells.size()) + " columns, " +
                             std::to_string(kTextColumns) + " are needed");
    }
    return cells;
  }

  static int IdFromText(const Cells& cells) {
    return Cell(1, "Id", [&] { return TableCell::ParseInt(cells[1]); });
  }

  template <class F>
  static auto Cell(size_t index, const char* name, F&& read) {
    try {
      return read();
    } catch (const TableFormatError& e) {
      throw TableFormatError("column " + std::to_string(index) + " (" + name + "): " + e.what());
    }
  }

  template <class F>
  static auto Field(const char* name, F&& read) {
    try {
      return read();
    } catch (const std::exception& e) {
      throw TableFormatError(std::string("field ") + name + ": " + e.what());
    }
  }

  static void ReadTextColumn(Row&, const SkippedColumn&, const Cells&, size_t) {}
  template <class Owner, class T>
  static void ReadTextColumn(Row& row, const TableColumn<Owner, T>& column, const Cells& cells, size_t index) {
    Cell(index, column.name, [&] { TableValues::FromText(cells[index], row.*column.member); });
  }

  static void ReadBinaryColumn(Row&, const SkippedColumn&, Framework::BinaryReader&) {}
  template <class Owner, class T>
  static void ReadBinaryColumn(Row& row, const TableColumn<Owner, T>& column, Framework::BinaryReader& reader) {
    Field(column.name, [&] { TableValues::FromBinary(reader, row.*column.member); });
  }

  static void WriteColumn(const SkippedColumn&, const Cells&, size_t, Framework::BinaryWriter&) {}
  template <class Owner, class T>
  static void WriteColumn(const TableColumn<Owner, T>& column, const Cells& cells, size_t index,
                          Framework::BinaryWriter& writer) {
    T value{};
    Cell(index, column.name, [&] { TableValues::FromText(cells[index], value); });
    if constexpr (IsArrayField<T>) {
      writer.WriteString(cells[index]);
    } else {
      TableValues::ToBinary(writer, value);
    }
  }
};

}  // namespace QZ::Main
