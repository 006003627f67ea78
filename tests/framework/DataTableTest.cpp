/*
 * Checks typed tables that are filled from tab-separated text or from length-prefixed binary
 * records, and the component that keeps them by row type and name. A table hands its lines or byte
 * ranges to the row's ParseDataRow and takes over the rows only when the whole input was good. The
 * first fixture parses data directly; the second writes files into a temporary content folder,
 * starts reads through the resource component and steps frames until the success or failure events
 * have filled its list of answers.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/LoadDataTableFailureEventArgs.h"
#include "framework/datatable/LoadDataTableSuccessEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/utility/BinaryReader.h"
#include "framework/utility/BinaryWriter.h"
#include "framework/utility/NumberParse.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using namespace Framework;

// A row of three columns after the unread column 0: id, name, price.
struct FruitRow : DataRowBase {
  int id = 0;
  std::string name;
  int price = 0;

  int Id() const override { return id; }

  // Fails in two ways on purpose: bad input throws, while the name "refuse" returns false. The
  // table has to turn both into a failed read.
  bool ParseDataRow(std::string_view line, const std::any&) override {
    std::vector<std::string_view> columns;
    // Splits at tabs and leaves the loop after the piece that has no tab behind it, so the last
    // column is kept too. "\t3\tapple\t10" gives "", "3", "apple" and "10", which is why the id is
    // at index 1.
    for (size_t start = 0;;) {
      const size_t tab = line.find('\t', start);
      columns.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    if (columns.size() < 4) throw std::runtime_error("too few columns");
    if (columns[2] == "refuse") return false;
    id = Int(columns[1]);
    name = columns[2];
    price = Int(columns[3]);
    return true;
  }

  bool ParseDataRow(std::span<const uint8_t> bytes, int start, int length, const std::any&) override {
    // The reader sees just this record's bytes, so a field that runs past the end fails instead of
    // taking bytes from the next record. The reads below must keep the order in which WriteFruit
    // writes.
    BinaryReader reader(bytes.subspan(static_cast<size_t>(start), static_cast<size_t>(length)));
    id = reader.Read7BitEncodedInt();
    name = reader.ReadString();
    price = reader.Read7BitEncodedInt();
    return true;
  }

  static int Int(std::string_view text) {
    const auto value = NumberParse::ParseInt(text);
    if (!value) throw std::runtime_error("not a number: " + std::string(text));
    return *value;
  }
};

// Has the same columns as its base but is a type of its own, which lets a test show that tables
// are told apart by the exact row type.
struct OtherRow : FruitRow {};

// Headings, mixed line breaks and a blank line; rows in the file order 3, 1, 2.
constexpr std::string_view kFruitText =
    "#\tId\tName\tPrice\n"
    "\t3\tapple\t10\r\n"
    "\r\n"
    "\t1\tbanana\t20\r"
    "\t2\tcherry\t30\n";

std::vector<int> Ids(const DataTable<FruitRow>& table) {
  std::vector<int> ids;
  for (const FruitRow* row : table.GetAllDataRows()) ids.push_back(row->Id());
  return ids;
}

// The row is built in a writer of its own because its length has to stand in front of it. Padding
// goes into the row and so counts in that length, although FruitRow does not read it.
void WriteFruit(BinaryWriter& file, int id, std::string_view name, int price, int padding = 0) {
  BinaryWriter row;
  row.Write7BitEncodedInt(id);
  row.WriteString(name);
  row.Write7BitEncodedInt(price);
  for (int i = 0; i < padding; ++i) row.WriteByte(0xEE);
  file.Write7BitEncodedInt(static_cast<int>(row.Data().size()));
  file.WriteBytes(row.Data());
}

class DataTableTest : public Testing::EngineTest {
 protected:
  DataTableComponent tables;
};

TEST_F(DataTableTest, TextTableKeepsFileOrderAndFindsRowsByIdAndCondition) {
  auto* table = tables.CreateDataTable<FruitRow>();
  ASSERT_TRUE(table->ParseData(kFruitText));

  EXPECT_EQ(Ids(*table), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(table->Count(), 3);
  ASSERT_NE(table->GetDataRow(1), nullptr);
  EXPECT_EQ(table->GetDataRow(1)->name, "banana");
  EXPECT_EQ(table->GetDataRow(9), nullptr);

  // Matches banana at 20 and cherry at 30 but not apple at 10, so a search for one row and a
  // search for several give different results.
  const auto expensive = [](const FruitRow& row) { return row.price > 15; };
  ASSERT_NE(table->GetDataRow(expensive), nullptr);
  EXPECT_EQ(table->GetDataRow(expensive)->name, "banana");  // first in file order, not lowest id
  const auto rows = table->GetDataRows(expensive);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->name, "cherry");
  EXPECT_EQ(table->GetDataRow([](const FruitRow& row) { return row.price > 99; }), nullptr);

  EXPECT_EQ(table->MinIdDataRow()->Id(), 1);
  EXPECT_EQ(table->MaxIdDataRow()->Id(), 3);
}

TEST_F(DataTableTest, BinaryTableReadsRecordsByTheirDeclaredLength) {
  BinaryWriter file;
  WriteFruit(file, 3, "apple", 10, /*padding=*/4);  // extra bytes are skipped, not read as the next row
  WriteFruit(file, 1, "banana", 20);
  // A price of 300 does not fit in the seven bits of one encoded byte, so this row also covers a
  // number that takes two bytes.
  WriteFruit(file, 2, "cherry", 300);

  auto* table = tables.CreateDataTable<FruitRow>();
  ASSERT_TRUE(table->ParseData(std::span<const uint8_t>(file.Data())));
  EXPECT_EQ(Ids(*table), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(table->GetDataRow(2)->price, 300);
}

TEST_F(DataTableTest, ABadTextRowFailsTheWholeReadAndNamesItsLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"malformed number", "\t1\ta\t1\n#\n\t2\tb\tten\n", "line 3"},
      {"duplicate id", "\t1\ta\t1\n\t2\tb\t2\r\n\t1\tc\t3\n", "line 3"},
      {"too few columns", "\t1\ta\t1\n\n\n\t2\tb\n", "line 4"},
      {"row refuses", "\t1\trefuse\t1\n", "line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataTable<FruitRow> table;
    // Row 7 is there before the bad read, so the check below proves that a failure leaves the
    // earlier content in place, not just that it adds nothing.
    ASSERT_TRUE(table.ParseData(std::string_view("\t7\tkept\t7\n")));
    // Drops earlier messages so that the count of one belongs to the failed read alone.
    logs->Clear();

    EXPECT_FALSE(table.ParseData(std::string_view(c.text)));
    EXPECT_EQ(Ids(table), std::vector<int>{7}) << "no row of a failed read is kept";
    EXPECT_EQ(logs->Count(Engine::LogType::Warning, c.expected), 1);
  }
  DataTable<FruitRow> table;
  EXPECT_FALSE(table.ParseData(std::string_view("\t1\ta\t1\n\t1\tb\t2\n")));
  EXPECT_TRUE(logs->Contains("Already exist '1' in data table"));
}

TEST_F(DataTableTest, ABadBinaryRecordFailsTheWholeRead) {
  BinaryWriter truncatedField;  // second record ends inside its string
  WriteFruit(truncatedField, 1, "a", 1);
  truncatedField.Write7BitEncodedInt(3);
  // The record declares 3 bytes: the id 2, a string length of 9 and a single character. The string
  // therefore needs eight more bytes than the record holds.
  truncatedField.WriteBytes(std::vector<uint8_t>{0x02, 0x09, 'x'});

  BinaryWriter lengthPastEnd;  // second record claims more bytes than remain
  WriteFruit(lengthPastEnd, 1, "a", 1);
  lengthPastEnd.Write7BitEncodedInt(50);
  lengthPastEnd.WriteByte(0x02);

  for (const BinaryWriter* file : {&truncatedField, &lengthPastEnd}) {
    DataTable<FruitRow> table;
    logs->Clear();
    EXPECT_FALSE(table.ParseData(std::span<const uint8_t>(file->Data())));
    // The first record is valid in both files, so a count of 0 shows that rows read before the
    // error are dropped as well.
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(logs->Count(Engine::LogType::Warning, "record 2"), 1);
  }
}

TEST_F(DataTableTest, ComponentKeepsOneTablePerRowTypeAndName) {
  auto* unnamed = tables.CreateDataTable<FruitRow>();
  auto* variant = tables.CreateDataTable<FruitRow>("Variant");
  tables.CreateDataTable<OtherRow>();
  // The three are FruitRow without a name, FruitRow with "Variant" and OtherRow, which is not
  // merged with the table of its base type.
  EXPECT_EQ(tables.Count(), 3);
  EXPECT_EQ(tables.GetDataTable<FruitRow>(), unnamed);
  EXPECT_EQ(tables.GetDataTable<FruitRow>("Variant"), variant);
  EXPECT_EQ(tables.GetDataTable<FruitRow>("Missing"), nullptr);
  EXPECT_NE(variant->FullName().find("FruitRow.Variant"), std::string::npos);

  // Caught by hand because the message is compared as well as the type, and it has to contain the
  // table's full name.
  try {
    tables.CreateDataTable<FruitRow>("Variant");
    FAIL() << "a second table of the same row type and name was made";
  } catch (const FrameworkException& e) {
    EXPECT_EQ(std::string(e.what()), "Already exist data table '" + variant->FullName() + "'.");
  }
  EXPECT_EQ(tables.Count(), 3);

  EXPECT_TRUE(tables.DestroyDataTable<FruitRow>("Variant"));
  EXPECT_FALSE(tables.HasDataTable<FruitRow>("Variant"));
  EXPECT_FALSE(tables.DestroyDataTable<FruitRow>("Variant"));
  EXPECT_TRUE(tables.HasDataTable<FruitRow>());
  // Destroying a table frees its name, so creating it again must not run into the duplicate check
  // above.
  EXPECT_NE(tables.CreateDataTable<FruitRow>("Variant"), nullptr);
}

// Reading through the resource component, with the load events.
class DataTableReadTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Application::SetContentPath(content.path().string());
    hub = FrameworkEntry::AddComponent<EventComponent>();
    FrameworkEntry::AddComponent<ResourceComponent>();
    tables = FrameworkEntry::AddComponent<DataTableComponent>();
    // The handler casts the user data to std::string, so a read in these tests has to pass a
    // std::string; a plain literal would be stored as const char* and make the cast throw.
    hub->Subscribe(LoadDataTableSuccessEventArgs::EventId(), EventHandler(this, "ok", [this](const void*, const GameEventArgs& e) {
      const auto& args = static_cast<const LoadDataTableSuccessEventArgs&>(e);
      answers.push_back("ok " + args.DataTableAssetName + " " + std::any_cast<std::string>(args.UserData));
    }));
    hub->Subscribe(LoadDataTableFailureEventArgs::EventId(), EventHandler(this, "fail", [this](const void*, const GameEventArgs& e) {
      const auto& args = static_cast<const LoadDataTableFailureEventArgs&>(e);
      answers.push_back("fail " + args.DataTableAssetName + " " + args.ErrorMessage);
    }));
  }

  void TearDown() override {
    EngineTest::TearDown();
    Engine::AssetDatabase::UnloadAll();
  }

  // Writes the file and answers its asset name.
  std::string Write(const std::string& name, std::span<const uint8_t> bytes) {
    // The file goes to DataTables below the content folder, while the asset name returned puts
    // "Assets/GameMain/QResources/" in front of the same relative path. Both must stay in step for
    // a read to find the file.
    const auto file = content.path() / "DataTables" / name;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the line breaks and bytes as given. The stream is a temporary, so the file
    // is closed before the name is returned.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return "Assets/GameMain/QResources/DataTables/" + name;
  }
  std::string Write(const std::string& name, std::string_view text) {
    return Write(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }

  Testing::TempDir content;
  EventComponent* hub = nullptr;
  DataTableComponent* tables = nullptr;
  std::vector<std::string> answers;
};

TEST_F(DataTableReadTest, ReadsTextOrBinaryByTheAssetNameOnALaterFrame) {
  BinaryWriter binary;
  WriteFruit(binary, 3, "apple", 10);
  WriteFruit(binary, 1, "banana", 20);
  const std::string textAsset = Write("Txt/Fruit.txt", kFruitText);
  const std::string bytesAsset = Write("Bytes/Fruit.bytes", std::span<const uint8_t>(binary.Data()));

  auto* fromText = tables->CreateDataTable<FruitRow>();
  auto* fromBytes = tables->CreateDataTable<FruitRow>("Bytes");
  fromText->ReadData(textAsset, 100, std::string("text"));
  fromBytes->ReadData(bytesAsset, 100, std::string("bytes"));
  // ReadData only starts the read: neither an event nor a row may appear before a frame is
  // stepped.
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(fromText->Count(), 0);
  Step(3);

  EXPECT_EQ(answers, (std::vector<std::string>{"ok " + textAsset + " text", "ok " + bytesAsset + " bytes"}));
  EXPECT_EQ(Ids(*fromText), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(Ids(*fromBytes), (std::vector<int>{3, 1}));
}

TEST_F(DataTableReadTest, BadRowOrMissingAssetEndsWithTheFailureEvent) {
  const std::string bad = Write("Txt/Bad.txt", std::string_view("\t1\ta\t1\n\t2\tb\tx\n"));
  const std::string missing = "Assets/GameMain/QResources/DataTables/Txt/Missing.txt";
  auto* table = tables->CreateDataTable<FruitRow>();
  // A second table lets both reads be pending at once, so one failure is seen not to swallow the
  // other.
  auto* other = tables->CreateDataTable<FruitRow>("Other");
  table->ReadData(bad, 100, std::string("bad"));
  other->ReadData(missing, 100, std::string("missing"));
  Step(3);

  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0].starts_with("fail " + bad));
  EXPECT_NE(answers[0].find("line 2"), std::string::npos);
  EXPECT_TRUE(answers[1].starts_with("fail " + missing));
  EXPECT_EQ(table->Count(), 0);
}

TEST_F(DataTableReadTest, TableDestroyedBeforeItsAssetArrivesReportsNothing) {
  const std::string asset = Write("Txt/Fruit.txt", kFruitText);
  tables->CreateDataTable<FruitRow>()->ReadData(asset, 100, std::string("gone"));
  // The read is still pending here. The three frames that follow are as many as the other tests
  // give a read to finish, so an event for the destroyed table would show up.
  tables->DestroyDataTable<FruitRow>();
  Step(3);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
