/*
 * Checks how data tables parse text and bytes, refuse misuse and report the end of an asset read.
 * The base fixture creates a table of NumberRow and records each preload event with its path, so a
 * test can compare rows, log and events after a parse. The derived fixture stores a byte table as
 * a downloaded file and lists it in a version list, then has the resources checked, in that order,
 * before the table is read. Tests that run several cases on one table empty it with Shutdown
 * before each parse.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "framework/base/FrameworkException.h"
#include "framework/resource/VersionList.h"
#include "framework/utility/Crc32.h"
#include "framework/utility/BinaryReader.h"
#include "framework/utility/BinaryWriter.h"
#include "hotfix/datatable/DataProvider.h"
#include "hotfix/event/HFNotification.h"
#include "hotfix/event/PreloadEventArgs.h"
#include "HotfixTest.h"

namespace {

using QZ::Hotfix::DataProvider;
using QZ::Hotfix::DataRowBase;
using QZ::Hotfix::DataTable;
using QZ::Hotfix::HFGameEntry;
using QZ::Hotfix::PreloadEventArgs;
using QZ::Hotfix::PreloadEventType;

// A row of an id and a number: the text row "<any>\t<id>\t<number>", the
// byte row a 7-bit id and a 7-bit number. A number of -1 reports failure;
// text that is no number throws.
class NumberRow final : public DataRowBase {
 public:
  int Id() const override { return id; }
  bool ParseDataRow(std::string_view text, const std::any&) override {
    // The row must hold both tabs. For "\t2\t-1" they are at 0 and 2, so the id is the one
    // character from 1 and the number is all from 3 on.
    const size_t first = text.find('\t');
    const size_t second = text.find('\t', first + 1);
    id = std::stoi(std::string(text.substr(first + 1, second - first - 1)));
    // std::stoi stops at the first character that is no digit, so a carriage return left at the
    // end would do no harm. For "ten" it throws, and the text "stoi" in the expected warning is
    // that exception's message.
    number = std::stoi(std::string(text.substr(second + 1)));
    return number != -1;
  }
  bool ParseDataRow(std::span<const uint8_t> bytes, int startIndex, int length, const std::any&) override {
    // The reader gets only this row's slice, so a row cannot read into its neighbour, and
    // positions count from the row's own start.
    Framework::BinaryReader reader(bytes.subspan(static_cast<size_t>(startIndex), static_cast<size_t>(length)));
    id = reader.Read7BitEncodedInt();
    number = reader.Read7BitEncodedInt();
    return number != -1;
  }
  int id = 0;
  int number = 0;
};

// A row of the shipped scene table; reads the id only.
class SceneRow final : public DataRowBase {
 public:
  using DataRowBase::ParseDataRow;
  int Id() const override { return id; }
  bool ParseDataRow(std::string_view text, const std::any&) override {
    const size_t first = text.find('\t');
    // Takes the text between the first two tabs and ignores the rest of the line.
    id = std::stoi(std::string(text.substr(first + 1, text.find('\t', first + 1) - first - 1)));
    return !failAll;
  }
  // The table makes its rows itself, so a test has no instance to set this on before parsing;
  // hence a static, which applies to all rows of this type until it is reset.
  static inline bool failAll = false;
  int id = 0;
};

class HotfixDataTableTest : public Testing::HotfixTest {
 protected:
  void SetUp() override {
    HotfixTest::SetUp();
    // The table is created by the started layer's manager, so Start has to come first.
    HFGameEntry::Start();
    table = HFGameEntry::DataTable().CreateDataTable<NumberRow>();
    QZ::Hotfix::HFNotification::SubscribeNotification(
        PreloadEventArgs::EventId(), Framework::EventHandler(this, "preload", [this](const void*, const auto& e) {
          const auto& preload = static_cast<const PreloadEventArgs&>(e);
          // The pointer form of any_cast gives null for other content where the reference form
          // would throw. An event whose user data is no string is thus recorded with an empty
          // path, as the failures below are.
          const auto* path = std::any_cast<std::string>(&preload.UserData);
          preloads.push_back({preload.EventType, path ? *path : ""});
        }));
  }
  void TearDown() override {
    // The flag outlives the test object, so a test that sets it would otherwise spoil later reads
    // of SceneRow.
    SceneRow::failAll = false;
    HotfixTest::TearDown();
  }

  // Lists the numbers in the order in which the table returns its rows. The expected lists below
  // all have ascending ids in the order of the input.
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (const NumberRow* row : table->GetAllDataRows()) numbers.push_back(row->number);
    return numbers;
  }
  // Builds the byte form of a table, where each row is preceded by its length. {1, 10} becomes 02
  // 01 0A, and {300, 20} becomes 03 AC 02 14, because 300 needs two 7-bit groups.
  static std::vector<uint8_t> Bytes(const std::vector<std::pair<int, int>>& rows) {
    Framework::BinaryWriter out;
    for (const auto& [id, number] : rows) {
      // The row gets a writer of its own because its length must be known before its bytes are
      // written out.
      Framework::BinaryWriter row;
      row.Write7BitEncodedInt(id);
      row.Write7BitEncodedInt(number);
      const std::vector<uint8_t> bytes = row.Take();
      out.Write7BitEncodedInt(static_cast<int>(bytes.size()));
      for (uint8_t b : bytes) out.WriteByte(b);
    }
    return out.Take();
  }

  struct Preload {
    PreloadEventType type;
    std::string path;
    // Comparing whole lists of events needs this; it catches an extra event as well as a wrong
    // one.
    bool operator==(const Preload&) const = default;
  };
  // Created through the manager and not deleted here; this is only a pointer to it.
  DataTable<NumberRow>* table = nullptr;
  std::vector<Preload> preloads;
};

TEST_F(HotfixDataTableTest, SharedReadBufferGrowsInWholeBlocks) {
  // The buffer is shared by all providers, so what an earlier read left in it must go before sizes
  // are compared.
  DataProvider::FreeCachedBytes();
  EXPECT_EQ(DataProvider::CachedBytesSize(), 0);
  struct Step {
    int ensure;
    int size;
  };
  // The steps build on each other. 1 is rounded up to a block of 4096, 4096 fits exactly, 4097
  // needs a second block, and 100 leaves the size at 8192, as the buffer does not shrink on a
  // smaller request.
  for (const Step step : {Step{1, 4096}, Step{4096, 4096}, Step{4097, 8192}, Step{100, 8192}}) {
    DataProvider::EnsureCachedBytesSize(step.ensure);
    EXPECT_EQ(DataProvider::CachedBytesSize(), step.size) << step.ensure;
  }
  EXPECT_THROW(DataProvider::EnsureCachedBytesSize(-1), Framework::FrameworkException);
  DataProvider::FreeCachedBytes();
  EXPECT_EQ(DataProvider::CachedBytesSize(), 0);
}

TEST_F(HotfixDataTableTest, TextRowsStopAtTheFirstBadLineAndKeepTheRowsBefore) {
  struct Case {
    const char* what;
    std::string text;
    bool parsed;
    std::vector<int> numbers;
    std::string warning;
  };
  // In the three failing cases row 1 is already in the table when the second line fails, so {10}
  // stays. The third line, where there is one, is never added, which is why 30 appears in no
  // expected list. A malformed number is reported with both messages, the row's inside the
  // table's.
  const std::vector<Case> cases = {
      {"comments only", "#\tNumber\n#\tId\tNumber\n", true, {}, ""},
      {"rows after comments, CRLF ends", "#\thead\r\n\t1\t10\r\n\t2\t20\r\n", true, {10, 20}, ""},
      {"a row reports failure", "\t1\t10\n\t2\t-1\n\t3\t30\n", false, {10}, "Can not parse data row string '\t2\t-1'."},
      {"a malformed number", "\t1\t10\n\t2\tten\n\t3\t30\n", false, {10},
       "Can not parse data table string with exception 'Can not parse data row string for data table "
       "'(anonymous namespace).NumberRow' with exception 'stoi'.'."},
      {"a second row of one id", "\t1\t10\n\t1\t11\n", false, {10},
       "Already exist '1' in data table '(anonymous namespace).NumberRow'."},
  };
  for (const Case& c : cases) {
    // Drops the rows of the previous case. The table object stays usable and the next ParseData
    // fills it again.
    table->Shutdown();
    logs->Clear();
    EXPECT_EQ(table->ParseData(std::string_view(c.text)), c.parsed) << c.what;
    EXPECT_EQ(Numbers(), c.numbers) << c.what;
    // An empty warning means that the log is not checked for that case.
    if (!c.warning.empty()) {
      EXPECT_EQ(logs->Count(Engine::LogType::Warning, c.warning), 1) << c.what;
    }
  }
}

TEST_F(HotfixDataTableTest, ByteRowsAreLengthPrefixedAndAFailedRowStopsTheParse) {
  const std::vector<uint8_t> good = Bytes({{1, 10}, {300, 20}});
  EXPECT_TRUE(table->ParseData(std::span<const uint8_t>(good)));
  EXPECT_EQ(Numbers(), (std::vector<int>{10, 20}));
  EXPECT_EQ(table->MinIdDataRow()->id, 1);
  EXPECT_EQ(table->MaxIdDataRow()->id, 300);
  EXPECT_EQ(table->GetDataRow(300)->number, 20);
  // An id that lies between the lowest and the highest but has no row gives null, not an
  // exception.
  EXPECT_EQ(table->GetDataRow(2), nullptr);

  table->Shutdown();
  // The middle row parses its bytes but reports failure, so the row before it stays and the one
  // after it is not reached.
  const std::vector<uint8_t> failing = Bytes({{1, 10}, {2, -1}, {3, 30}});
  EXPECT_FALSE(table->ParseData(std::span<const uint8_t>(failing)));
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Can not parse data row bytes."), 1);
  EXPECT_EQ(Numbers(), (std::vector<int>{10}));

  // A length running past the data is a logged failure, never a read beyond it.
  table->Shutdown();
  // The last row announces 3 bytes, and after this only 2 are left.
  std::vector<uint8_t> cut = good;
  cut.pop_back();
  EXPECT_FALSE(table->ParseData(std::span<const uint8_t>(cut)));
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "test1 dataTable: (anonymous namespace).NumberRow"), 1);
  // The data is 7 bytes long, so 100 bytes from index 2 cannot exist. A range that is wrong from
  // the start throws, where bad content only returns false.
  EXPECT_THROW(table->ParseData(std::span<const uint8_t>(good), 2, 100), Framework::FrameworkException);
}

TEST_F(HotfixDataTableTest, TableMisuseFailsWithItsText) {
  auto& manager = HFGameEntry::DataTable().Manager();
  // Turns the exception into its text, so that one comparison covers both the wrong message and no
  // exception at all.
  const auto message = [](const std::function<void()>& misuse) -> std::string {
    try {
      misuse();
    } catch (const Framework::FrameworkException& e) {
      return e.what();
    }
    return "(nothing thrown)";
  };
  // The fixture has already created this table under the empty name.
  EXPECT_EQ(message([&] { manager.CreateDataTable<NumberRow>(); }),
            "Already exist data table '(anonymous namespace).NumberRow'.");
  // A type that is no data row still compiles here and is refused at run time. The expected name
  // is spelled as libstdc++ names std::string, with dots for the double colons.
  EXPECT_EQ(message([&] { manager.CreateDataTable<std::string>(); }),
            "Data row type 'std.__cxx11.basic_string<char, std.char_traits<char>, std.allocator<char> >' is invalid.");
  EXPECT_EQ(message([&] { manager.SetDataTableHelper(nullptr); }), "Data table helper is invalid.");
  EXPECT_EQ(message([&] { manager.SetDataProviderHelper(nullptr); }), "Data provider helper is invalid.");
  // A manager made on the spot has had no helper set, unlike the one of the started layer.
  EXPECT_EQ(message([] { QZ::Hotfix::DataTableManager().CreateDataTable<NumberRow>(); }),
            "You must set data provider helper first.");
  // Another name is another table.
  EXPECT_NE(manager.CreateDataTable<NumberRow>("second"), nullptr);
  // The table's own name follows the row type after a dot; with an empty name there is no such
  // suffix, as the first message shows.
  EXPECT_EQ(manager.GetDataTable<NumberRow>("second")->FullName(), "(anonymous namespace).NumberRow.second");
}

TEST_F(HotfixDataTableTest, ReadingAnAssetEndsWithOnePreloadEvent) {
  auto* scenes = HFGameEntry::DataTable().CreateDataTable<SceneRow>();
  scenes->ReadData("SceneInfo", 100);
  // The asset is read over several ticks, so the event is awaited and not expected at once.
  TickUntil([&] { HFGameEntry::Update(0.0f, 0.0f); return !preloads.empty(); });
  const std::string path = "Assets/GameMain/QResources/DataTables/Txt/SceneInfo.txt";
  // On success the event carries the full asset path, although the table was asked for by its
  // short name.
  EXPECT_EQ(preloads, (std::vector<Preload>{{PreloadEventType::InitDataTableEnd, path}}));
  EXPECT_EQ(scenes->Count(), 2);
  EXPECT_NE(scenes->GetDataRow(1), nullptr);

  // A missing table and a table whose rows fail are failures, never an end.
  preloads.clear();
  // A missing asset needs no waiting, and one update is enough to deliver the failure.
  table->ReadData("NoSuchTable");
  HFGameEntry::Update(0.0f, 0.0f);
  EXPECT_EQ(preloads, (std::vector<Preload>{{PreloadEventType::InitDataTableFailure, ""}}));
  EXPECT_EQ(logs->Count(Engine::LogType::Error,
                        "Data asset 'Assets/GameMain/QResources/DataTables/Txt/NoSuchTable.txt' is 'NotExist'."),
            1);

  preloads.clear();
  // Set before the read is requested, because the rows are parsed in the ticks that follow.
  SceneRow::failAll = true;
  // The first SceneRow table still exists under the empty name, and a second one there would
  // throw, so this one gets a name.
  HFGameEntry::DataTable().CreateDataTable<SceneRow>("again")->ReadData("SceneInfo");
  TickUntil([&] { HFGameEntry::Update(0.0f, 0.0f); return !preloads.empty(); });
  EXPECT_EQ(preloads, (std::vector<Preload>{{PreloadEventType::InitDataTableFailure, ""}}));
}

// Byte tables downloaded into the read-write folder: the updatable resource
// mode over a stored version list that names them, so that the provider
// reads them straight from the file system.
class HotfixDownloadedTableTest : public HotfixDataTableTest {
 protected:
  // Written into the stored list and asked for in the check, so that the two agree.
  static constexpr int kResourceVersion = 3;
  // Relative to the read-write folder, and also the name used in the version list. kPath is built
  // from it and must stay below it.
  static inline const std::string kName = "DataTables/Bytes/NumberInfo.bytes";
  static inline const std::string kPath = "Assets/GameMain/QResources/" + kName;

  void SetUp() override {
    HotfixDataTableTest::SetUp();
    // Set after the base SetUp, which prepares config, and before a table is read: the load type
    // decides that the Bytes folder is looked in.
    config->LoadType = QZ::QZLoadType::Bytes;
    resource->SetResourceMode(Framework::ResourceMode::Updatable);
    resource->SetReadWritePath((dataDir->path() / "rw").string());
  }

  std::filesystem::path File() const { return std::filesystem::path(resource->ReadWritePath()) / kName; }

  // Stores the bytes as the downloaded table, listed with their own length
  // and hash, and checks the resources against the list.
  void Download(const std::vector<uint8_t>& bytes) {
    // Directories that already exist are no error, so the cases of one test can call this
    // repeatedly.
    std::filesystem::create_directories(File().parent_path());
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the resources are checked.
    std::ofstream(File(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Framework::VersionList list;
    list.InternalResourceVersion = kResourceVersion;
    // Length and hash are taken from the bytes as stored. A table that was cut beforehand
    // therefore passes the check, and its damage shows only when the rows are parsed.
    list.Resources.push_back({kName, {}, static_cast<int64_t>(bytes.size()), Framework::Crc32::Compute(bytes), 0, 0});
    // A failed ASSERT leaves only this function; the calling test would still go on.
    ASSERT_TRUE(Engine::AtomicFile::Write(
        std::filesystem::path(resource->ReadWritePath()) / ".resource" / "VersionList.json", list.ToJson()));
    ASSERT_EQ(resource->CheckVersionList(kResourceVersion), Framework::CheckVersionListResult::Updated);
    resource->CheckResources({});
    // Makes sure that the read under test really takes the file system path and not another way of
    // loading.
    ASSERT_EQ(resource->HasAsset(kPath), Framework::HasAssetResult::BinaryOnFileSystem);
  }
};

TEST_F(HotfixDownloadedTableTest, AShortOrFailedFileReadIsAFailureNeverAnEnd) {
  namespace fs = std::filesystem;
  const std::vector<uint8_t> whole = Bytes({{1, 10}, {300, 20}});
  std::vector<uint8_t> cut = whole;
  cut.pop_back();
  struct Case {
    const char* what;
    std::vector<uint8_t> stored;
    std::function<void(const fs::path&)> afterCheck;
    std::vector<Preload> preloads;
    std::vector<int> numbers;
    std::string error;
  };
  const std::string parserError = "Load data failure in data provider helper, data asset name '" + kPath + "'.";
  // The cut files lose one byte of the second row, so row 1 is kept and only {10} remains; the
  // removed file yields no rows at all. Cutting before or after the check ends the same way, which
  // shows that the read does not rely on the listed length.
  const std::vector<Case> cases = {
      {"the whole table", whole, {}, {{PreloadEventType::InitDataTableEnd, kPath}}, {10, 20}, ""},
      {"a file shorter than its last row says", cut, {}, {{PreloadEventType::InitDataTableFailure, ""}}, {10},
       parserError},
      {"a file cut after the check", whole,
       [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); },
       {{PreloadEventType::InitDataTableFailure, ""}}, {10}, parserError},
      {"a file gone after the check", whole, [](const fs::path& file) { fs::remove(file); },
       {{PreloadEventType::InitDataTableFailure, ""}}, {},
       "Load binary '" + kPath + "' from file system with internal error."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table->Shutdown();
    preloads.clear();
    logs->Clear();
    Download(c.stored);
    // Changes the file when the resources have already accepted it. Cases without such a step hold
    // an empty function, which must not be called.
    if (c.afterCheck) c.afterCheck(File());

    table->ReadData("NumberInfo");
    // One update delivers the event, as the file is read directly.
    HFGameEntry::Update(0.0f, 0.0f);
    EXPECT_EQ(preloads, c.preloads);
    EXPECT_EQ(Numbers(), c.numbers);
    // This line is logged for a table that loaded in full, so failing cases must not have it.
    const std::string loaded = "Data asset '" + kPath + "' is 'BinaryOnFileSystem'.";
    if (c.error.empty()) {
      EXPECT_EQ(logs->Count(Engine::LogType::Log, loaded), 1);
      EXPECT_EQ(logs->Count(Engine::LogType::Error), 0);
    } else {
      EXPECT_EQ(logs->Count(Engine::LogType::Error, c.error), 1);
      EXPECT_EQ(logs->Count(Engine::LogType::Log, loaded), 0);
    }
  }
}

}  // namespace
