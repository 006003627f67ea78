/*
 * Converts single field values between text cells, binary rows and C++ fields; the type of the
 * field picks the overload. TableRowCodec calls these functions column by column, so a column type
 * without a matching overload fails to compile. FromBinary has to consume just what ToBinary
 * wrote, in the same column order, because a binary row carries no field names or types. Arrays
 * have no ToBinary here: the codec writes their cell text itself.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/utility/BinaryReader.h"
#include "framework/utility/BinaryWriter.h"
#include "game/startup/tables/TableCell.h"

namespace QZ::Main::TableValues {

// One field value from its text cell.
inline void FromText(std::string_view cell, int& value) { value = TableCell::ParseInt(cell); }
inline void FromText(std::string_view cell, float& value) { value = TableCell::ParseFloat(cell); }
inline void FromText(std::string_view cell, double& value) { value = TableCell::ParseDouble(cell); }
inline void FromText(std::string_view cell, bool& value) { value = TableCell::ParseBool(cell); }
// The cell text is copied unchanged, with no trimming or unescaping at this point.
inline void FromText(std::string_view cell, std::string& value) { value.assign(cell); }
// Clearing first leaves a reused field with this cell's elements alone. If an element throws,
// those parsed before it stay in the vector.
inline void FromText(std::string_view cell, std::vector<int>& value) {
  value.clear();
  for (std::string_view piece : TableCell::SplitArray(cell)) value.push_back(TableCell::ParseIntElement(piece));
}
inline void FromText(std::string_view cell, std::vector<float>& value) {
  value.clear();
  for (std::string_view piece : TableCell::SplitArray(cell)) value.push_back(TableCell::ParseFloatElement(piece));
}
// Each piece becomes an owning string, so the field does not depend on the table text staying
// alive.
inline void FromText(std::string_view cell, std::vector<std::string>& value) {
  value.clear();
  for (std::string_view piece : TableCell::SplitArray(cell)) value.emplace_back(piece);
}

// One field value from a binary row. Arrays are stored as their text cell.
inline void FromBinary(Framework::BinaryReader& reader, int& value) { value = reader.Read7BitEncodedInt(); }
inline void FromBinary(Framework::BinaryReader& reader, float& value) { value = reader.ReadSingle(); }
inline void FromBinary(Framework::BinaryReader& reader, double& value) { value = reader.ReadDouble(); }
inline void FromBinary(Framework::BinaryReader& reader, bool& value) { value = reader.ReadBool(); }
inline void FromBinary(Framework::BinaryReader& reader, std::string& value) { value = reader.ReadString(); }
// Runs the stored cell through the same FromText as a text row, so both forms yield the same
// elements. What ReadString returns lasts until the end of this statement, long enough for the
// parse to finish.
template <class E>
void FromBinary(Framework::BinaryReader& reader, std::vector<E>& value) {
  FromText(reader.ReadString(), value);
}

// One scalar field value into a binary row.
inline void ToBinary(Framework::BinaryWriter& writer, int value) { writer.Write7BitEncodedInt(value); }
inline void ToBinary(Framework::BinaryWriter& writer, float value) { writer.WriteSingle(value); }
inline void ToBinary(Framework::BinaryWriter& writer, double value) { writer.WriteDouble(value); }
inline void ToBinary(Framework::BinaryWriter& writer, bool value) { writer.WriteBool(value); }
inline void ToBinary(Framework::BinaryWriter& writer, const std::string& value) { writer.WriteString(value); }

}  // namespace QZ::Main::TableValues
