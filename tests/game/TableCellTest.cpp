/*
 * Checks how data tables are read, from single cells through whole text rows to binary records.
 * The cell tests call the parsers directly and compare printed values; the malformed-row tests
 * load complete tables and look at the result, the row count and the log. Throughout, a bad cell
 * must be refused and never guessed at, and one bad row must leave its table empty. Both formats
 * are covered, with the binary records made from text by the codec.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/datatable/DataTable.h"
#include "framework/utility/BinaryWriter.h"
#include "framework/utility/CultureInfo.h"
#include "support/EngineTest.h"
#include "TableTestSupport.h"

namespace {

using namespace TableTesting;

// Quotes are stripped only at the very ends of a column. In the fifth one the ends are spaces, so
// the quotes around b stay. The leading and the closing tab each produce an empty column.
TEST(TableCell, ColumnsLoseEveryQuoteAtTheirEndsButNotTheirSpaces) {
  EXPECT_EQ(TableCell::SplitColumns("\t\"\"7\"\t\"\" \t\"\"\"\"\t a \"b\" \t"),
            (std::vector<std::string_view>{"", "7", " ", "", " a \"b\" ", ""}));
}

// Each cell rule, as text in -> value out, or refused.
TEST(TableCell, ValueRules) {
  struct Case {
    const char* rule;
    std::string cell;
    std::optional<std::string> value;  // none: refused
  };
  using Join = std::function<std::string(std::string_view)>;
  // PrintToString puts strings in quotes, so a list holding one empty string prints as a pair of
  // quotes and differs from an empty list, which prints as nothing.
  const auto join = [](auto values) {
    std::string out;
    for (const auto& v : values) {
      if (!out.empty()) out += ';';
      out += testing::PrintToString(v);
    }
    return out;
  };
  // Each entry reads a cell with one rule and prints the result, which lets values of six types
  // share one table of expected strings.
  const std::map<std::string, Join> rules{
      {"int", [](std::string_view c) { return std::to_string(TableCell::ParseInt(c)); }},
      {"float", [](std::string_view c) { return testing::PrintToString(TableCell::ParseFloat(c)); }},
      {"bool", [](std::string_view c) { return std::string(TableCell::ParseBool(c) ? "true" : "false"); }},
      {"int[]",
       [&](std::string_view c) {
         std::vector<int> v;
         TableValues::FromText(c, v);
         return join(v);
       }},
      {"float[]",
       [&](std::string_view c) {
         std::vector<float> v;
         TableValues::FromText(c, v);
         return join(v);
       }},
      {"string[]",
       [&](std::string_view c) {
         std::vector<std::string> v;
         TableValues::FromText(c, v);
         return join(v);
       }},
  };
  // The scalar and list rules differ. A trailing minus is refused for an int but makes "7-" into
  // -7 in a list; "1e3" is a valid float but not a valid list element. An int list takes "3.00",
  // which is whole, but not "3.5". Empty elements are refused in number lists and kept in string
  // lists.
  const std::vector<Case> cases{
      {"int", " 5 ", "5"},
      {"int", "+7", "7"},
      {"int", "-2147483648", "-2147483648"},
      {"int", "2147483648", std::nullopt},
      {"int", "1.5", std::nullopt},
      {"int", "5-", std::nullopt},
      {"int", "", std::nullopt},
      {"float", "0.7", testing::PrintToString(0.7f)},
      {"float", "1e3", testing::PrintToString(1000.0f)},
      {"float", " -1,000.5 ", testing::PrintToString(-1000.5f)},
      {"float", "0.7x", std::nullopt},
      {"bool", "true", "true"},
      {"bool", " FALSE ", "false"},
      {"bool", "tRuE", "true"},
      {"bool", "1", std::nullopt},
      {"bool", "yes", std::nullopt},
      {"int[]", "1,2|3", "1;2;3"},
      {"int[]", " 5 |-6| 7- |3.00", "5;-6;-7;3"},
      {"int[]", "3.5", std::nullopt},
      {"int[]", "1e3", std::nullopt},
      {"int[]", "1,,2", std::nullopt},
      {"int[]", "", std::nullopt},
      {"float[]", "0.5|1, .25 ", join(std::vector<float>{0.5f, 1.0f, 0.25f})},
      {"float[]", "0.25-", join(std::vector<float>{-0.25f})},
      {"float[]", "1e3", std::nullopt},
      {"float[]", "1|", std::nullopt},
      {"string[]", "a||b", join(std::vector<std::string>{"a", "", "b"})},
      {"string[]", "", join(std::vector<std::string>{""})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " '" + c.cell + "'");
    const Join& read = rules.at(c.rule);
    if (c.value) {
      EXPECT_EQ(read(c.cell), *c.value);
    } else {
      // The exact exception type matters: any other exception fails the case.
      EXPECT_THROW(read(c.cell), TableFormatError);
    }
  }
}

// A table written with "." reads the same on a phone whose culture uses
// "," as the decimal point and "." for grouping (Indonesian).
TEST(TableCell, NumbersIgnoreTheDeviceCulture) {
  const Framework::CultureInfo saved = Framework::CultureInfo::Current();
  Framework::CultureInfo::SetCurrent(Framework::CultureInfo::Get("id-ID"));
  QZSoundInfo sound;
  QZLocalWithdrawalInfo withdrawal;
  // Under this culture the dot separates groups, so a reader that followed it could take 0.7 for
  // 7.
  const bool parsed = sound.ParseDataRow(std::string_view("\t2\tnote\tbutton\t0.7\t2\t0\tFalse"), {}) &&
                      withdrawal.ParseDataRow(
                          std::string_view("\t1\tFirstWithdraw\tFirst\t1.5\t3000\t1\tcoin\t3\tfalse\t1\tID\tIDR"), {});
  // Restored before the ASSERT, which would leave the test on failure and pass the Indonesian
  // culture on to later tests.
  Framework::CultureInfo::SetCurrent(saved);
  ASSERT_TRUE(parsed);
  EXPECT_FLOAT_EQ(sound.Volume, 0.7f);
  EXPECT_DOUBLE_EQ(withdrawal.RewardAmount, 1.5);
}

class TableMalformedRowTest : public Testing::EngineTest {};

// A malformed row fails the whole table, keeps no row, and the log names
// the line and the column.
TEST_F(TableMalformedRowTest, FailsTheTableNamingLineAndColumn) {
  struct Case {
    const char* fault;
    std::function<bool(const std::string&)> parse;  // text table with the bad row on line 3
    std::string badRow;
    std::string expected;
  };
  // A lambda can deduce its row type only from an argument, so the type arrives wrapped in an
  // empty type_identity. The function it returns is true if the parse succeeds or any row stays,
  // so one EXPECT_FALSE covers both.
  const auto table = [](auto tag) {
    return [](const std::string& text) {
      Framework::DataTable<typename decltype(tag)::type> t;
      const bool ok = t.ParseData(text);
      return ok || t.Count() != 0;
    };
  };
  const auto sound = table(std::type_identity<QZSoundInfo>{});
  const auto bet = table(std::type_identity<QZBetInfo>{});
  const auto stage = table(std::type_identity<QZStageInfo>{});
  const std::string goodSound = "\t1\tnote\tbutton\t0.7\t2\t0\tFalse\n";
  const std::string goodBet = "\t1\tnote\t1,2,3\t1,2,3\t1,2,3\t1,2,3\n";
  const std::string goodStage = "\t1\tnote\t0\t1\t1\t2\t-1,-1\t1\t0\t1,2,3\n";
  // Columns are numbered from 0, and the leading tab makes column 0 empty. In a sound row the id
  // is therefore column 1, Type 5, Priority 6 and Loop 7, eight in all; without the leading tab
  // only seven are left.
  const std::vector<Case> cases{
      {"bool as a digit", sound, goodSound + "#\n\t2\tnote\tbutton\t0.7\t2\t0\t1", "column 7 (Loop)"},
      {"too few columns", sound, goodSound + "\n\t2\tnote\tbutton\t0.7", "the row has 5 columns, 8 are needed"},
      {"no leading tab", sound, goodSound + "\n2\tnote\tbutton\t0.7\t2\t0\tFalse", "the row has 7 columns"},
      {"number too large", sound, goodSound + "\n\t2\tnote\tbutton\t0.7\t2\t99999999999\tFalse", "column 6 (Priority)"},
      {"float in an int", sound, goodSound + "\n\t2\tnote\tbutton\t0.7\t2.5\t0\tFalse", "column 5 (Type)"},
      {"repeated id", sound, goodSound + "\n" + goodSound, "Already exist '1'"},
      {"short per-country list", bet, goodBet + "\n\t2\tnote\t1,2\t1,2,3\t1,2,3\t1,2,3", "AssetLimit has 2 elements"},
      {"levels not one per computer", stage, goodStage + "\n\t2\tnote\t0\t2\t1\t2,3\t-1,-1,-1\t1\t0\t1,2,3",
       "AiColors and AiLevels"},
      {"too few start squares", stage, goodStage + "\n\t2\tnote\t0\t1\t2\t2\t-1,-1,-1\t1\t0\t1,2,3",
       "Startpos has 3 elements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Without this, a message from an earlier case could satisfy the checks below.
    logs->Clear();
    EXPECT_FALSE(c.parse(c.badRow));
    EXPECT_TRUE(logs->Contains("line 3")) << (logs->entries().empty() ? "" : logs->entries().back().condition);
    EXPECT_TRUE(logs->Contains(c.expected)) << (logs->entries().empty() ? "" : logs->entries().back().condition);
  }
}

// A binary row that ends early, or a string with a negative length, fails
// the table too; extra bytes after the last field are ignored and the next
// record starts after them.
TEST_F(TableMalformedRowTest, BinaryRowsReadOnlyTheirOwnBytes) {
  const auto record = TableRowCodec<QZSoundInfo>::TextToBinary("\t2\tnote\tbutton\t0.7\t2\t0\tFalse");
  // Puts the byte count of each record in front of it, in the 7-bit encoding; that count tells the
  // reader where the next record begins.
  const auto file = [](std::vector<std::vector<uint8_t>> records) {
    Framework::BinaryWriter writer;
    for (const auto& r : records) {
      writer.Write7BitEncodedInt(static_cast<int32_t>(r.size()));
      writer.WriteBytes(r);
    }
    return writer.Take();
  };
  std::vector<uint8_t> padded = record;
  // The three extra bytes are included in the record's count. A reader that went on from the last
  // field, and not from the counted end, would take them for the start of the next record.
  padded.insert(padded.end(), {0x01, 0x02, 0x03});
  std::vector<uint8_t> second = record;
  // The first byte holds the id, so the copy becomes row 3 and does not clash with row 2. The last
  // byte is Loop.
  second[0] = 0x03;
  second.back() = 0x02;  // any byte other than 0 reads as true

  Framework::DataTable<QZSoundInfo> good;
  ASSERT_TRUE(good.ParseData(std::span<const uint8_t>(file({padded, second}))));
  ASSERT_EQ(good.Count(), 2);
  EXPECT_FALSE(good.GetDataRow(2)->Loop);
  EXPECT_TRUE(good.GetDataRow(3)->Loop);

  // Dropping one byte removes just the last field, Loop, the smallest possible cut.
  const std::vector<uint8_t> cut(record.begin(), record.end() - 1);
  // The second record has id 2 and then a string length whose five bytes decode to 32 one bits,
  // which is -1.
  for (const auto& bad : {cut, std::vector<uint8_t>{0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}) {
    Framework::DataTable<QZSoundInfo> table;
    // A good record goes first, so a count of 0 proves that rows already read are dropped as well.
    EXPECT_FALSE(table.ParseData(std::span<const uint8_t>(file({record, bad}))));
    EXPECT_EQ(table.Count(), 0);
  }
}

}  // namespace
