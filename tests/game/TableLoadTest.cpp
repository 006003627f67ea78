/*
 * Runs table loads through the resource and event components and checks what they answer. A test
 * writes files into a temporary content folder, requests loads and then steps frames, because no
 * answer arrives during the request itself. Success and failure events both become strings in one
 * list, so their order of arrival can be checked along with their text. The compiler is also
 * called directly, both to produce binary input and to check its errors. The last test covers a
 * separate loader that keeps raw texts and polls with a timer.
 */
#include <gtest/gtest.h>

#include <map>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/LoadDataTableFailureEventArgs.h"
#include "framework/datatable/LoadDataTableSuccessEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "game/startup/DataTableManager.h"
#include "runtime/config/GameEntryBase.h"
#include "game/startup/DataTableExtension.h"
#include "game/startup/tables/QZDataTableTypes.h"
#include "game/startup/tables/TableCompiler.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "TableTestSupport.h"

namespace {

using namespace TableTesting;
using Framework::GameEventArgs;

// Asset paths start here, while the files lie under DataTables in the content folder. Write() uses
// both forms and must keep them in step.
constexpr const char* kRoot = "Assets/GameMain/QResources/DataTables/";
// A heading line marked with # and two rows, with id 3 ahead of id 1, so that a test can tell file
// order from id order.
const std::string kStages = "#\tId\n\t3\tnote\t0\t1\t1\t2\t-1,-1\t1\t0\t1,2,3\n\t1\tnote\t1\t1\t1\t3\t-1,-1\t2\t0\t4,5,6\n";

class TableLoadTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Has to come before any load, so that asset paths resolve inside this test's temporary
    // folder.
    Engine::Application::SetContentPath(content.path().string());
    hub = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>();
    tables = Framework::FrameworkEntry::AddComponent<Framework::DataTableComponent>();
    hub->Subscribe(Framework::LoadDataTableSuccessEventArgs::EventId(),
                   Framework::EventHandler(this, "ok", [this](const void*, const GameEventArgs& e) {
                     const auto& args = static_cast<const Framework::LoadDataTableSuccessEventArgs&>(e);
                     // any_cast throws unless UserData holds exactly a std::string, so each load
                     // in this fixture must pass one and not a string literal.
                     answers.push_back("ok " + args.DataTableFullName + " " + std::any_cast<std::string>(args.UserData));
                   }));
    hub->Subscribe(Framework::LoadDataTableFailureEventArgs::EventId(),
                   Framework::EventHandler(this, "fail", [this](const void*, const GameEventArgs& e) {
                     const auto& args = static_cast<const Framework::LoadDataTableFailureEventArgs&>(e);
                     answers.push_back("fail " + args.DataTableFullName + " " + args.ErrorMessage);
                   }));
  }

  // Tests reuse asset paths with different bytes: Bytes/StageInfo.bytes holds two rows in one test
  // and one row in another. Unloading everything keeps an asset from one test out of the next.
  void TearDown() override {
    EngineTest::TearDown();
    Engine::AssetDatabase::UnloadAll();
  }

  // Writes content/DataTables/<file> and answers its asset path.
  std::string Write(const std::string& file, const std::string& bytes) {
    const auto path = content.path() / "DataTables" / file;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned. Binary mode keeps compiled bytes and line ends unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
    return kRoot + file;
  }

  // Turns table text into the binary form, with the string serving only as a byte container for
  // Write(). The table name must be a registered one, because the lookup result is dereferenced.
  // An empty optional from the compiler means success.
  std::string Compiled(const std::string& table, const std::string& text) {
    Framework::DataTableComponent scratch;
    std::vector<uint8_t> bytes;
    EXPECT_EQ(TableCompiler::Compile(*QZDataTableTypes::FindByTable(table), text, scratch, bytes), std::nullopt);
    return std::string(bytes.begin(), bytes.end());
  }

  void Load(const std::string& name, const std::string& asset) {
    // The name doubles as user data, so a success answer shows which request it belongs to.
    DataTableExtension::LoadDataTable(*tables, name, asset, std::string(name));
  }

  Testing::TempDir content;
  Framework::EventComponent* hub = nullptr;
  Framework::DataTableComponent* tables = nullptr;
  std::vector<std::string> answers;
};

// The part of the name after the underscore becomes the table's own name: StageInfo_Binary gives
// row type QZStageInfo and table "Binary". This lets three tables of one row type exist side by
// side.
TEST_F(TableLoadTest, LoadsByNameFromTextOrBinaryByTheAssetPath) {
  const std::string text = Write("Txt/StageInfo.txt", kStages);
  const std::string bytes = Write("Bytes/StageInfo.bytes", Compiled("StageInfo", kStages));
  // A binary file under a ".txt" or ".BYTES" name is read as text, and fails.
  const std::string capitals = Write("Bytes/StageInfo.BYTES", Compiled("StageInfo", kStages));
  Load("StageInfo", text);
  Load("StageInfo_Binary", bytes);
  Load("StageInfo_Capitals", capitals);
  EXPECT_TRUE(answers.empty());
  Step(3);

  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], "ok QZ.Main.QZStageInfo StageInfo");
  EXPECT_EQ(answers[1], "ok QZ.Main.QZStageInfo.Binary StageInfo_Binary");
  EXPECT_TRUE(answers[2].starts_with("fail QZ.Main.QZStageInfo.Capitals")) << answers[2];
  for (const std::string name : {"", "Binary"}) {
    const auto* table = tables->GetDataTable<QZStageInfo>(name);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Count(), 2);
    // Index 0 is the first row of the file, id 3, whereas GetDataRow(1) below searches by id and
    // finds the second row.
    EXPECT_EQ(table->GetAllDataRows()[0]->Id(), 3);
    EXPECT_EQ(table->GetDataRow(1)->AiLevels, std::vector<int>{2});
  }
}

TEST_F(TableLoadTest, TheLoadTypeNamesTheFile) {
  Write("Txt/StageInfo.txt", kStages);
  // Cuts the text just after the newline that ends the first row, so the binary file has one row
  // and the text file two. The row counts below then prove which file was read.
  Write("Bytes/StageInfo.bytes", Compiled("StageInfo", kStages.substr(0, kStages.find("\n\t1\tnote") + 1)));
  DataTableExtension::LoadDataTable(*tables, "StageInfo", QZ::QZLoadType::Text, std::string("text"));
  DataTableExtension::LoadDataTable(*tables, "StageInfo_B", QZ::QZLoadType::Bytes, std::string("bytes"));
  Step(3);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(tables->GetDataTable<QZStageInfo>()->Count(), 2);
  EXPECT_EQ(tables->GetDataTable<QZStageInfo>("B")->Count(), 1);  // the binary file holds one row
}

TEST_F(TableLoadTest, BadNamesWarnAndCreateNothing) {
  const std::string asset = Write("Txt/StageInfo.txt", kStages);
  Load("", asset);
  Load("StageInfo_A_B", asset);
  Load("NoSuchInfo", asset);
  Step(3);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(tables->Count(), 0);
  // The empty name and the name with two underscores give this warning. NoSuchInfo is well formed
  // and gets as far as the row type lookup, which logs the other message.
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Data table name is invalid."), 2);
  EXPECT_TRUE(logs->Contains("Can not get data row type with class name 'QZ.Main.QZNoSuchInfo'."));

  Load("StageInfo", asset);
  Load("StageInfo", asset);  // a table is created once
  Step(3);
  // The second request is refused with a log entry and sends no event, so only the first load is
  // counted.
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_TRUE(logs->Contains("Already exist data table"));
}

// Tables whose rows parse but that their readers could not use fail at
// load and keep no rows: fewer than 80 wheel slots, a wheel whose rates
// leave a gap, a per-strategy list shorter than a strategy's position.
TEST_F(TableLoadTest, TablesTheirReadersCannotUseFail) {
  std::string wheel;
  // Eight rates of 0.125 add up to exactly 1 in binary floating point, so this wheel's only defect
  // is the missing 80th slot.
  for (int id = 1; id <= 79; ++id) wheel += "\t" + std::to_string(id) + "\tnote\tcash\t5,3,1\tCommon_iconAtlas/qian4\t0.125\tSlot\t0\n";
  Load("TurntableInfo", Write("Txt/TurntableInfo.txt", wheel));
  // 80 slots, but the second wheel's rates add up to 0.9.
  std::string gap = wheel + "\t80\tnote\tcash\t5,3,1\ticon\t0.125\tSlot\t0\n";
  // The leading newline and tab tie the match to row 9 itself; without them the search could stop
  // at a longer id that ends in 9.
  const std::string ninth = "\n\t9\tnote\tcash\t5,3,1\tCommon_iconAtlas/qian4\t0.125";
  // The second wheel now adds up to 7 * 0.125 + 0.025 = 0.9. Row id 9 has index 8, which is why
  // the error speaks of rows 8 to 15.
  gap.replace(gap.find(ninth), ninth.size(), "\n\t9\tnote\tcash\t5,3,1\tCommon_iconAtlas/qian4\t0.025");
  Load("TurntableInfo_Gap", Write("Txt/TurntableGap.txt", gap));
  // Loaded ahead of LocalStrategyInfo, whose load compares the two. Two rates offer positions 0
  // and 1, so the strategy at position 2 has none. The failure is reported for the strategy table,
  // while the asset table still loads.
  Load("LocalAssetInfo", Write("Txt/LocalAssetInfo.txt", "\t1\t红包\t0.01|0.02\n"));
  Load("LocalStrategyInfo", Write("Txt/LocalStrategyInfo.txt", "\t1\tnote\t100\t1\n\t2\tnote\t200\t2\n"));
  Step(3);

  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0].find("fail QZ.Main.QZTurntableInfo"), 0u) << answers[0];
  EXPECT_NE(answers[0].find("has 79 rows, its readers need at least 80"), std::string::npos) << answers[0];
  EXPECT_NE(answers[1].find("the rates of rows 8 to 15 add up to 0.9"), std::string::npos) << answers[1];
  EXPECT_EQ(answers[2], "ok QZ.Main.QZLocalAssetInfo LocalAssetInfo");
  EXPECT_NE(answers[3].find("LocalAssetInfo row 1: ExchangeRate has 2 elements, LocalStrategyInfo names position 2"),
            std::string::npos)
      << answers[3];
  // A failed table still exists and can be fetched, but it is empty.
  EXPECT_EQ(tables->GetDataTable<QZTurntableInfo>()->Count(), 0);
  EXPECT_EQ(tables->GetDataTable<QZLocalStrategyInfo>()->Count(), 0);
}

TEST_F(TableLoadTest, TheCompilerRefusesATableThatDoesNotParse) {
  Framework::DataTableComponent scratch;
  std::vector<uint8_t> bytes;
  const auto error =
      TableCompiler::Compile(*QZDataTableTypes::FindByTable("SoundInfo"), "\t1\tn\tclick\t1\t2\t0\tFalse\n\r\n\t2\tn\tx\t1\t2\t0\t1\n",
                             scratch, bytes);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "SoundInfo line 3: column 7 (Loop): '1' is not True or False");
  // The first row is valid, yet no bytes are handed out: output is all or nothing.
  EXPECT_TRUE(bytes.empty());
}

// The raw-text loader fetches each named table's text file and polls every
// 0.1 s until all have arrived; a text that fails keeps the poll going.
TEST_F(TableLoadTest, TextLoaderKeepsEachTableTextAndPollsUntilAllArrived) {
  // The fixture registers the component only with FrameworkEntry. GameEntryBase needs it as well
  // before InitDataTable, which takes no component as an argument.
  QZ::GameEntryBase::SetResource(Framework::FrameworkEntry::GetComponent<Framework::ResourceComponent>());
  Write("Txt/LevelInfo.txt", "#level\n\t1\n");
  Write("Txt/HeadInfo.txt", "#head\n\t2\n");
  auto& manager = DataTableManager::Instance();
  manager.InitDataTable("LevelInfo|HeadInfo");
  // The names are split at '|', and each starts with a false flag before any frame has run.
  EXPECT_EQ(manager.m_LoadedFlag, (std::map<std::string, bool>{{"HeadInfo", false}, {"LevelInfo", false}}));
  EXPECT_FALSE(manager.timer.isDone());
  Step(2);
  ASSERT_TRUE(manager.m_DataTables["LevelInfo"]);
  EXPECT_EQ(manager.m_DataTables["LevelInfo"]->text(), "#level\n\t1\n");
  EXPECT_EQ(manager.m_DataTables["HeadInfo"]->text(), "#head\n\t2\n");
  EXPECT_FALSE(manager.timer.isDone()) << "stopped only by a tick of the poll";
  // Longer than one 0.1 s interval, so at least one tick sees both texts and ends the poll.
  RunFor(0.15);
  EXPECT_TRUE(manager.timer.isCancelled());

  // A missing text: logged, its flag stays false and the poll goes on; the
  // texts loaded before are kept.
  manager.InitDataTable("LevelInfo|Missing");
  // Enough time for several ticks, so a poll that gave up after the first failure would be
  // noticed.
  RunFor(1.0);
  EXPECT_TRUE(logs->Contains("DataTables/Txt/Missing.txt"));
  // at() throws for an unknown key, whereas operator[] would insert false and make the check pass
  // without a flag.
  EXPECT_FALSE(manager.m_LoadedFlag.at("Missing"));
  EXPECT_FALSE(manager.timer.isDone());
  // HeadInfo is not in the second list, so finding it shows that a new InitDataTable call adds to
  // the stored texts and does not clear them.
  EXPECT_TRUE(manager.m_DataTables.count("HeadInfo"));
}

}  // namespace
