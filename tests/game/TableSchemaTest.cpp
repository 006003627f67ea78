/*
 * Checks that the two encodings of a data table, tab-separated text and length-prefixed binary
 * records, produce the same row objects. The main test expands one fixture line per row class into
 * three rows, encodes each line with TableRowCodec, parses both forms into separate tables and
 * compares them field by field. The remaining tests pin what that comparison cannot show, because
 * an error made in both directions would cancel out: exact record bytes, arrays stored as text, a
 * member without a column, and the JSON written from a row.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/datatable/DataTable.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/utility/BinaryWriter.h"
#include "game/startup/QZDataTableNameList.h"
#include "game/startup/tables/QZDataTableTypes.h"
#include "game/startup/tables/TableCompiler.h"
#include "runtime/core/JsonMapper.h"
#include "runtime/core/RecordSerializer.h"
#include "support/EngineTest.h"
#include "TableTestSupport.h"

namespace {

using namespace TableTesting;

// One row per table, "{id}" standing for the row id. Every field holds a
// value other than its default, and every skipped column holds a text that
// no number column would accept, so a skipped column that is read, or a
// field that is not, shows.
const std::map<std::string, std::string> kFixtureRows{
    {"AchieveInfo", "\t{id}\t2\tnote\tWin ten\tAchieve.Win\t10\t3\t1.5"},
    {"AiLevelInfo", "\t{id}\t1\tnote\t0.25\t0.5\t3"},
    {"BetInfo", "\t{id}\tnote\t100,200,300\t1,2,3\t4|5|6\t7,8,9"},
    {"ChessFinishRewardInfo", "\t{id}\tnote\t0.3\t-0.125\t2"},
    {"CountryInfo", "\t{id}\tCountry.ID\tIndonesia"},
    {"EmojiInfo", "\t{id}\tnote\t4\ttrue\t0.2,0.1\t1,2\t0.05\t6"},
    {"EntityInfo", "\t{id}\tnote\tChess\tGame"},
    {"GetCashInfo", "\t{id}\tRedwithdraw02\t5"},
    {"HeadInfo", "\t{id}\thead_3"},
    {"LevelInfo", "\t{id}\t7\t1200"},
    {"LocalAssetInfo", "\t{id}\t红包\t0.01|0.02"},
    {"LocalExchangeInfo", "\t{id}\tLuckyExchange\tcoin\t2.5\t红包\t40"},
    {"LocalMissionInfo", "\t{id}\tPassStage\tPass a stage\t红包\t5|10\t1|1\t20.5|30\t1|3\t2|2"},
    {"LocalPiggyBankInfo", "\t{id}\t9\tPiggy\t100\t红包\t500\tPassStage,Arrive"},
    {"LocalStrategyInfo", "\t{id}\tnote\t1007\t1"},
    {"LocalWithdrawalInfo", "\t{id}\tFirstWithdraw\tFirst\t0.3\t3000\t1\t红包\t3\tTRUE\t1\tID\tIDR"},
    {"NameInfo", "\t{id}\tRaka\t1"},
    {"RankingRewardInfo", "\t{id}\tnote\t1\t1,2,3\t4,5,6\t7,8,9\t10,11,12"},
    {"RewardDampInfo",
     "\t{id}\tnote\t0,10,20\t999,999,0\t1,2,3,4,5,6\t1,2,3,4,5,7\t1,2,3,4,5,8\t1,2,3,4,5,9\t1,2,3,4,5,10"
     "\t1,2,3,4,5,11\t1,2,3,4,5,12\t1,2,3,4,5,13\t1,2,3,4,5,14\t1,2,3,4,5,15\t1,2,3,4,5,16\t1,2,3,4,5,17"
     "\t1,2,3,4,5,18\t1,2,3,4,5,19\t1,2,3,4,5,20"},
    {"RollNumInfo", "\t{id}\t6\t0.25"},
    {"SceneInfo", "\t{id}\tnote\t\"Main\"\t1"},
    {"SoundInfo", "\t{id}\tnote\tbutton\t0.7\t2\t3\tTrue"},
    {"StageInfo", "\t{id}\tnote\t1\t1\t2\t3\t-1,-2,5,9\t4\t1\t10,20,30"},
    {"TaskInfo", "\t{id}\t3\tnote\tWin\tTask.Win\t5\tDailyMission\tDailyMissionAd\t0.5"},
    {"TurntableInfo", "\t{id}\tnote\tcash\t5,3,1\tCommon_iconAtlas/qian4\t0.125\tSlot\t1"},
    {"UIFormInfo", "\t{id}\tnote\tMain\tMainForm\tSecond\tTRUE\ttrue"},
};

// Fills in the first "{id}" of the fixture, whose length is the 4 passed to replace. A fixture
// without the placeholder would make find return npos and replace throw std::out_of_range, so each
// entry of the map has to contain it.
std::string Row(const std::string& fixture, int id) {
  std::string row = fixture;
  row.replace(row.find("{id}"), 4, std::to_string(id));
  return row;
}

// Reads the ids in the order GetAllDataRows returns the rows, which lets a test tell file order
// from sorted order.
template <class Row>
std::vector<int> Ids(const Framework::DataTable<Row>& table) {
  std::vector<int> ids;
  for (const auto* row : table.GetAllDataRows()) ids.push_back(row->Id());
  return ids;
}

class TableSchemaTest : public Testing::EngineTest {};

// Every row class: the same rows in text and in binary read to the same
// values, every field filled, in file order (not id order), with headings,
// blank lines and trailing unread columns in the text.
TEST_F(TableSchemaTest, EveryRowClassReadsTheSameRowsFromTextAndBinary) {
  // The loop indexes both lists with the same number, so a difference in length has to end the
  // test before the first row class is visited.
  ASSERT_EQ(QZDataTableTypes::All().size(), QZDataTableNameList::DataTableNames.size());
  // An ASSERT inside the lambda returns from this one call, so the row classes after a failing one
  // are still visited.
  ForEachRowType([&]<class R>(size_t index) {
    const std::string name(QZDataTableNameList::DataTableNames[index]);
    SCOPED_TRACE(name);
    ASSERT_EQ(QZDataTableTypes::All()[index].tableName, name);
    // Compares addresses: the lookup by class name has to return the very element of All(), not an
    // equal copy.
    ASSERT_EQ(QZDataTableTypes::FindByRowClass("QZ.Main.QZ" + name), &QZDataTableTypes::All()[index]);
    const std::string& fixture = kFixtureRows.at(name);

    // The heading line begins with "#", while data lines begin with an empty cell before the first
    // tab.
    std::string text = "#\tId\theadings\n";
    Framework::BinaryWriter binary;
    // The ids are out of order on purpose, so a table that sorted its rows would give 1, 2, 3 and
    // fail the order checks. Row 1 also carries an unread column, a CRLF ending and a blank line,
    // while rows 3 and 2 end in a plain newline.
    for (int id : {3, 1, 2}) {
      const std::string line = Row(fixture, id) + (id == 1 ? "\textra column\r\n\r\n" : "\n");
      text += line;
      // The codec takes one line without its ending, so the text is cut at the first CR or LF. For
      // row 1 the extra column stays in, which shows that the encoder ignores it as well.
      const auto record = TableRowCodec<R>::TextToBinary(line.substr(0, line.find_first_of("\r\n")));
      // Each record is preceded by its size, which is how the binary parser finds where one row
      // ends and the next begins. TextToBinary does not write this prefix itself.
      binary.Write7BitEncodedInt(static_cast<int32_t>(record.size()));
      binary.WriteBytes(record);
    }

    Framework::DataTable<R> fromText;
    Framework::DataTable<R> fromBinary;
    ASSERT_TRUE(fromText.ParseData(text));
    ASSERT_TRUE(fromBinary.ParseData(std::span<const uint8_t>(binary.Data())));
    EXPECT_EQ(Ids(fromText), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Ids(fromBinary), (std::vector<int>{3, 1, 2}));
    for (int id : {1, 2, 3}) {
      EXPECT_EQ(DifferentFields(*fromText.GetDataRow(id), *fromBinary.GetDataRow(id)), std::vector<std::string>{});
    }
    // One row is enough here, since the three rows differ in nothing but their id. An empty list
    // means that each mapped column was really read, which equality of the two tables alone would
    // not prove: a field skipped in both would also compare equal.
    EXPECT_EQ(DefaultFields(*fromText.GetDataRow(1)), std::vector<std::string>{});
  });
}

TEST_F(TableSchemaTest, SoundRowEncodesByteForByte) {
  Framework::DataTableComponent tables;
  std::vector<uint8_t> bytes;
  const auto* type = QZDataTableTypes::FindByTable("SoundInfo");
  // An empty optional means that no error was reported. The call also leaves the parsed table in
  // the component, where the lookup below finds it.
  ASSERT_EQ(TableCompiler::Compile(*type, "\t2\tany note\tbutton\t0.7\t2\t0\tFalse\n", tables, bytes), std::nullopt);
  // 0x0F counts the 15 bytes after it: id 2, the string length 6, six letters, four bytes of 0.7f
  // (0x3F333333, lowest byte first), then type 2, priority 0 and false. The note column leaves no
  // trace in the record.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x0F, 0x02, 0x06, 'b', 'u', 't', 't', 'o', 'n', 0x33, 0x33, 0x33, 0x3F,
                                         0x02, 0x00, 0x00}));

  const auto* sound = tables.GetDataTable<QZSoundInfo>()->GetDataRow(2);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->AssetName, "button");
  EXPECT_FLOAT_EQ(sound->Volume, 0.7f);
  EXPECT_FALSE(sound->Loop);
}

TEST_F(TableSchemaTest, ArrayFieldsAreStoredAsTheirTextCell) {
  // This is the bare record without a size prefix, so its first byte is already the id.
  const auto record = TableRowCodec<QZBetInfo>::TextToBinary("\t1\tnote\t100,200,300\t1|2|3\t4,5,6\t7,8,9");
  const std::string cell = "100,200,300";
  // Guards the reads below: two leading bytes and the 11 characters of the cell must exist before
  // the iterators are moved over them.
  ASSERT_GT(record.size(), 2 + cell.size());
  EXPECT_EQ(record[0], 0x01);
  // 0x0B is 11, the length of "100,200,300". The separators are kept, so the array is split when
  // the row is read rather than when it is encoded.
  EXPECT_EQ(record[1], 0x0B);
  EXPECT_EQ(std::string(record.begin() + 2, record.begin() + 2 + static_cast<long>(cell.size())), cell);
}

TEST_F(TableSchemaTest, UIFormRootNameStaysEmptyInBothForms) {
  // The cells after the id and the note begin with the module name; none of them belongs to
  // RootName. Were the columns shifted by one, "Main" would land in the wrong field.
  const std::string line = "\t10001\tnote\tMain\tMainForm\tSecond\tfalse\ttrue";
  QZUIFormInfo fromText;
  QZUIFormInfo fromBinary;
  ASSERT_TRUE(fromText.ParseDataRow(std::string_view(line), {}));
  const auto record = TableRowCodec<QZUIFormInfo>::TextToBinary(line);
  // The binary overload is given the bounds of the whole record, since it can also read a row from
  // within a larger buffer.
  ASSERT_TRUE(fromBinary.ParseDataRow(std::span<const uint8_t>(record), 0, static_cast<int>(record.size()), {}));
  for (const QZUIFormInfo* row : {&fromText, &fromBinary}) {
    EXPECT_EQ(row->Id(), 10001);
    EXPECT_EQ(row->RootName, "");
    EXPECT_EQ(row->ModuleName, "Main");
    EXPECT_EQ(row->UIGroupName, "Second");
    EXPECT_TRUE(row->PauseCoveredUIForm);
  }
}

// A row's record members come from its columns: the record serializer writes
// its fields, the JSON mapper its id and error code first; the form rows
// write the members of their own base, the root name included.
TEST_F(TableSchemaTest, RowsWriteTheirColumnsThroughBothMappings) {
  QZSoundInfo sound;
  ASSERT_TRUE(sound.ParseDataRow(std::string_view("\t2\tany note\tbutton\t0.7\t2\t0\tFalse"), {}));
  const std::string fields = R"("AssetName":"button","Volume":0.7,"Type":2,"Priority":0,"Loop":false)";
  // The id is absent from this form, so a row read back from it, as below, can be compared by its
  // columns but not by its id.
  EXPECT_EQ(QZ::RecordSerializer::ToJson(sound), "{" + fields + "}");
  EXPECT_EQ(QZ::JsonMapper::ToJson(sound), R"({"Id":2,"ErrorCode":0,)" + fields + "}");
  const auto back = QZ::RecordSerializer::FromJson<QZSoundInfo>(QZ::RecordSerializer::ToJson(sound));
  EXPECT_EQ(back.AssetName, "button");
  EXPECT_EQ(back.Type, 2);

  QZUIFormInfo form;
  ASSERT_TRUE(form.ParseDataRow(std::string_view("\t10001\tnote\tMain\tMainForm\tSecond\tfalse\ttrue"), {}));
  EXPECT_EQ(QZ::RecordSerializer::ToJson(form),
            R"({"RootName":"","ModuleName":"Main","AssetName":"MainForm","UIGroupName":"Second",)"
            R"("AllowMultiInstance":false,"PauseCoveredUIForm":true})");
  // 26 is the length of the expected prefix with the five-digit id, so the check stops right
  // before the first field of the form row.
  EXPECT_EQ(QZ::JsonMapper::ToJson(form).substr(0, 26), R"({"Id":10001,"ErrorCode":0,)");
}

}  // namespace
