#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/datatable/DataTableComponent.h"
#include "game/startup/tables/QZDataTableTypes.h"
#include "support/ContentDir.h"
#include "support/EngineTest.h"
#include "TableTestSupport.h"

namespace {

using namespace TableTesting;

bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

class TableShippedTest : public Testing::EngineTest {};

// Every shipped text table and the binary table the build made from it load
// (with their table checks, in loading order) and hold the same rows in
// the same order. A table of the loading list that is missing fails the test,
// naming every missing one.
TEST_F(TableShippedTest, ShippedTablesLoadInBothEncodingsAndAgree) {
  const auto txt = Testing::ContentDir() / "DataTables" / "Txt";
  const auto bytes = Testing::ContentDir() / "DataTables" / "Bytes";
  Framework::DataTableComponent fromText;
  Framework::DataTableComponent fromBinary;
  std::vector<std::string> missing;
  ForEachRowType([&]<class R>(size_t index) {
    const QZDataTableType& type = QZDataTableTypes::All()[index];
    const std::string name(type.tableName);
    SCOPED_TRACE(name);
    std::string text;
    if (!ReadFile(txt / (name + ".txt"), text)) {
      missing.push_back(name);
      return;
    }
    std::string binary;
    ASSERT_TRUE(ReadFile(bytes / (name + ".bytes"), binary)) << "the build did not compile " << name;

    auto* textTable = fromText.CreateDataTable<R>();
    auto* binaryTable = fromBinary.CreateDataTable<R>();
    ASSERT_TRUE(textTable->ParseData(text));
    ASSERT_TRUE(binaryTable->ParseData(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(binary.data()), binary.size())));
    EXPECT_EQ(type.checkTable(*textTable, fromText), std::nullopt);
    EXPECT_EQ(type.checkTable(*binaryTable, fromBinary), std::nullopt);

    const auto textRows = textTable->GetAllDataRows();
    const auto binaryRows = binaryTable->GetAllDataRows();
    ASSERT_EQ(textRows.size(), binaryRows.size());
    EXPECT_FALSE(textRows.empty());
    for (size_t i = 0; i < textRows.size(); ++i) {
      EXPECT_EQ(DifferentFields(*textRows[i], *binaryRows[i]), std::vector<std::string>{}) << "row " << i;
    }
  });
  EXPECT_EQ(missing, std::vector<std::string>{}) << "text tables missing from the content";
}

}  // namespace
