/*
 * Compiles a text table into its binary form and confirms the result by loading it again. Each row
 * line is encoded and stored behind its length, then the whole is parsed into a table created
 * through `tables`, and the table-wide check runs on that. The caller's `bytes` are assigned only
 * after every step has passed, so a returned error leaves them unchanged.
 */
#include "game/startup/tables/TableCompiler.h"

#include <exception>
#include <unordered_set>

#include "framework/datatable/DataTableComponent.h"
#include "framework/utility/BinaryWriter.h"
#include "game/startup/tables/QZDataTableTypes.h"

namespace QZ::Main {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Calls `row(lineNumber, line)` for every row line: lines cut at CR, LF or
// CR LF, empty lines and "#" lines skipped, as the data tables read them.
template <class Row>
std::optional<std::string> ForEachRow(std::string_view text, Row&& row) {
  // Left in place, the mark would become part of the first line and hide a leading "#".
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  int lineNumber = 0;
  size_t position = 0;
  while (position < text.size()) {
    const size_t end = text.find_first_of("\r\n", position);
    const std::string_view line = text.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
    // Counted before the skip below, so messages give the line's position in the file, comments
    // and empty lines included.
    ++lineNumber;
    position = end == std::string_view::npos ? text.size()
               : text.compare(end, 2, "\r\n") == 0 ? end + 2
                                                   : end + 1;
    if (line.empty() || line.front() == '#') continue;
    if (auto error = row(lineNumber, line)) return error;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TableCompiler::Compile(const QZDataTableType& type, std::string_view text,
                                                  Framework::DataTableComponent& tables, std::vector<uint8_t>& bytes) {
  Framework::BinaryWriter file;
  std::unordered_set<int> ids;
  const auto error = ForEachRow(text, [&](int lineNumber, std::string_view line) -> std::optional<std::string> {
    const std::string where = std::string(type.tableName) + " line " + std::to_string(lineNumber) + ": ";
    // Row parsing reports a bad cell by throwing; catching it here adds the table and line to the
    // message.
    try {
      int id = 0;
      const std::vector<uint8_t> row = type.compileRow(line, id);
      // `insert` reports false for an id seen on an earlier line, so the later of two duplicates
      // is the one named.
      if (!ids.insert(id).second) return where + "the id " + std::to_string(id) + " is already taken";
      file.Write7BitEncodedInt(static_cast<int32_t>(row.size()));
      file.WriteBytes(row);
    } catch (const std::exception& e) {
      return where + e.what();
    }
    return std::nullopt;
  });
  if (error) return error;

  Framework::DataTableBase* table = type.create(tables, {});
  // Reads from the writer's own buffer, so the bytes can be taken out of it only after this.
  if (!table->ParseData(std::span<const uint8_t>(file.Data()))) {
    return std::string(type.tableName) + ": the binary form does not read back";
  }
  // Runs after the parse because it judges the rows together, such as weights that must add up.
  if (auto refused = type.checkTable(*table, tables)) return std::string(type.tableName) + ": " + *refused;
  bytes = file.Take();
  return std::nullopt;
}

}  // namespace QZ::Main
