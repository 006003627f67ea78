// Reading all shipped content tables into a fresh data-table component:
// the text tables against the binary tables the build compiled from them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "framework/datatable/DataTableComponent.h"
#include "game/startup/tables/QZDataTableTypes.h"

namespace {

using QZ::Main::QZDataTableType;
using QZ::Main::QZDataTableTypes;

// The resource root the build assembled.
std::filesystem::path ContentDir() { return LUDO_BENCH_CONTENT_DIR; }

// Pairs a table's raw content with the descriptor that creates and checks it. `type` is not owned:
// it points at an entry of QZDataTableTypes::All(), which has to outlive this.
struct TableFile {
  const QZDataTableType* type;
  std::string data;
};

// The tables present in one encoding, in loading order.
std::vector<TableFile> ReadTables(const char* folder, const char* extension) {
  std::vector<TableFile> files;
  for (const auto& type : QZDataTableTypes::All()) {
    // Read in binary mode, so the bytes reach the parser as they are on disk.
    std::ifstream in(ContentDir() / "DataTables" / folder / (std::string(type.tableName) + extension), std::ios::binary);
    // A table without a file in this encoding is passed over; the "tables" counter shows how many
    // were found.
    if (in) files.push_back({&type, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
  return files;
}

template <bool Binary>
void LoadAllTables(benchmark::State& state) {
  // Files are read before the timed loop, so disk access is not measured.
  const auto files = Binary ? ReadTables("Bytes", ".bytes") : ReadTables("Txt", ".txt");
  if (files.empty()) {
    state.SkipWithError("no content tables found");
    return;
  }
  int64_t bytes = 0;
  for (const auto& file : files) bytes += static_cast<int64_t>(file.data.size());
  for (auto _ : state) {
    // A new component for each pass, so every table is created from nothing; destroying it is
    // timed too.
    Framework::DataTableComponent tables;
    for (const auto& file : files) {
      auto* table = file.type->create(tables, {});
      // The argument type picks the parser: a byte span for binary tables, the string for text.
      const bool ok = Binary ? table->ParseData(std::span<const uint8_t>(
                                   reinterpret_cast<const uint8_t*>(file.data.data()), file.data.size()))
                             : table->ParseData(file.data);
      // A result that tests true from checkTable means a problem. It is given the component, which
      // by then holds the tables loaded so far.
      if (!ok || file.type->checkTable(*table, tables)) {
        state.SkipWithError("a content table does not load");
        return;
      }
    }
    benchmark::DoNotOptimize(tables.Count());
  }
  // The two encodings differ in size, so compare them by time rather than by bytes per second.
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["tables"] = static_cast<double>(files.size());
}

BENCHMARK(LoadAllTables<false>)->Name("LoadAllTables/Text")->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadAllTables<true>)->Name("LoadAllTables/Binary")->Unit(benchmark::kMicrosecond);

}  // namespace
