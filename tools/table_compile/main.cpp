// table_compile <text folder> <binary folder>
//
// Compiles every content table "<Name>.txt" of the text folder into
// "<Name>.bytes" in the binary folder, in the tables' loading order (checks
// across tables see the tables before them). Exits non-zero, naming the
// table and line, when a table does not parse or check; a table file that
// is missing is reported and skipped.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/datatable/DataTableComponent.h"
#include "game/startup/tables/QZDataTableTypes.h"
#include "game/startup/tables/TableCompiler.h"

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Writes through a temporary file and a rename, so a reader never sees half a table.
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: table_compile <text folder> <binary folder>\n";
    return 2;
  }
  const std::filesystem::path textFolder = argv[1];
  const std::filesystem::path binaryFolder = argv[2];
  std::filesystem::create_directories(binaryFolder);

  Framework::DataTableComponent tables;
  int refused = 0;
  for (const auto& type : QZ::Main::QZDataTableTypes::All()) {
    const std::string name(type.tableName);
    std::string text;
    if (!ReadFile(textFolder / (name + ".txt"), text)) {
      std::cout << "table_compile: " << name << ".txt is missing, skipped\n";
      continue;
    }
    std::vector<uint8_t> bytes;
    if (const auto error = QZ::Main::TableCompiler::Compile(type, text, tables, bytes)) {
      std::cerr << "table_compile: " << (textFolder / (name + ".txt")).string() << ": " << *error << "\n";
      std::filesystem::remove(binaryFolder / (name + ".bytes"));  // never leave a stale table behind
      ++refused;
      continue;
    }
    if (!WriteFile(binaryFolder / (name + ".bytes"), bytes)) {
      std::cerr << "table_compile: can not write " << (binaryFolder / (name + ".bytes")).string() << "\n";
      ++refused;
    }
  }
  return refused == 0 ? 0 : 1;
}
