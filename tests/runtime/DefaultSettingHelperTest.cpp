/*
 * Takes the settings store through whole save and load cycles on real files and checks the byte
 * layout, the recovery from damage and the typed reads. Most round trips write with one helper and
 * read with a second, so a value that arrives has passed through the file and not through memory.
 * Damage is made between the two steps by overwriting the file. The recovery tests then look at
 * what the reader holds, which files are left and what was logged. Two further tests cover the
 * JSON and the preferences variants.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "framework/base/FrameworkException.h"
#include "runtime/core/Record.h"
#include "runtime/store/DefaultSettingHelper.h"
#include "runtime/store/PreferencesSettingHelper.h"
#include "runtime/store/SettingsFile.h"
#include "RuntimeTest.h"

namespace {

// The default values mark a record that was never stored: reading a missing name must give "fresh"
// and not an error.
struct Profile {
  std::string mName = "fresh";
  int mLevel = 1;
  QZ_RECORD(Profile, QZ_FIELD(mName), QZ_FIELD(mLevel))
};

// Lists the same string twice, once through its accessors and once as a field, so the mapped text
// must carry both keys.
struct Named {
  std::string mName = "n";
  const std::string& Name() const { return mName; }
  void SetName(std::string v) { mName = std::move(v); }
  QZ_RECORD(Named, QZ_PROPERTY(Name, SetName), QZ_FIELD(mName))
};

// Dereferences the result unchecked, so callers assert a successful Save first.
std::string ReadBytes(const std::string& path) { return *Engine::AtomicFile::Read(path); }
// Writes straight to the path, which leaves the backup as the last Save left it. Binary mode keeps
// the bytes as given, and the unnamed stream closes at the end of the statement, so the next line
// already finds the whole content.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class DefaultSettingHelperTest : public Testing::RuntimeTest {};

// "b" is set before "a", so finding "a" first in the file proves the sorting.
TEST_F(DefaultSettingHelperTest, SavesTheGoldenBytesSortedByNameAndReadsThemBack) {
  QZ::DefaultSettingHelper helper;
  helper.SetString("b", "1");
  helper.SetString("a", "x");
  ASSERT_TRUE(helper.Save());
  // Four header bytes, one count byte and two entries of four bytes make 13. The length is passed
  // because the header holds a zero byte, and the literal is split because "\x01a" would be read
  // as a single hex escape.
  EXPECT_EQ(ReadBytes(helper.FilePath()), std::string("GFS\0\x02\x01" "a\x01x\x01" "b\x01" "1", 13));

  QZ::DefaultSettingHelper reader;
  ASSERT_TRUE(reader.Load());
  EXPECT_EQ(reader.Count(), 2);
  EXPECT_EQ(reader.GetString("a").value(), "x");
  // The stored text is "1"; a bool is read from the number in the text.
  EXPECT_TRUE(reader.GetBool("b"));
}

TEST_F(DefaultSettingHelperTest, LongTextsUseMultiByteLengths) {
  QZ::SettingsFile::Table table{{"k", std::string(300, 'v')}};
  const std::string bytes = QZ::SettingsFile::Encode(table);
  // The low seven bits go first: 300 is 2 * 128 + 44, and 44 with the top bit set as "more
  // follows" is 0xAC.
  EXPECT_EQ(bytes.substr(0, 8), std::string("GFS\0\x01\x01k\xAC", 8));
  EXPECT_EQ(bytes[8], '\x02');  // 300 = 0b10'0101100
  QZ::SettingsFile::Table back;
  // Decode hands back a failure and not a success flag, so an empty result is the good case.
  EXPECT_FALSE(QZ::SettingsFile::Decode(bytes, back).has_value());
  EXPECT_EQ(back, table);
}

// Lengths and counts of 128 and 16,384 are the first to take two and three
// bytes; a count in five bytes is still read, and a fifth byte that carries
// bits past 32 or asks for a sixth is damage.
TEST_F(DefaultSettingHelperTest, SevenBitLengthsAtTheirByteBoundaries) {
  for (const size_t size : {size_t{127}, size_t{128}, size_t{16383}, size_t{16384}}) {
    const std::string text(size, 'x');
    // One text serves as both name and value, hence the factor 2 in the size below.
    const QZ::SettingsFile::Table table{{text, text}};
    const std::string bytes = QZ::SettingsFile::Encode(table);
    const size_t lengthBytes = size < 128 ? 1 : size < 16384 ? 2 : 3;
    // The 5 is the header and a one-byte count. For 128 this gives 5 + 2 * (2 + 128) = 265.
    EXPECT_EQ(bytes.size(), 5 + 2 * (lengthBytes + size)) << size;
    if (size == 128) {
      // Byte 5 is where the name's length starts. 128 has seven zero bits at the bottom, so the
      // first byte is only the "more follows" bit and the second carries the 1.
      EXPECT_EQ(bytes.substr(5, 2), "\x80\x01");
    }
    if (size == 16384) {
      EXPECT_EQ(bytes.substr(5, 3), "\x80\x80\x01");
    }
    QZ::SettingsFile::Table back;
    EXPECT_FALSE(QZ::SettingsFile::Decode(bytes, back).has_value()) << size;
    EXPECT_EQ(back, table) << size;
  }
  QZ::SettingsFile::Table many;
  // The names run from 1000 to 1127, 128 distinct keys, which pushes the count itself into two
  // bytes.
  for (int i = 0; i < 128; ++i) many[std::to_string(1000 + i)] = "v";
  const std::string bytes = QZ::SettingsFile::Encode(many);
  EXPECT_EQ(bytes.substr(4, 2), "\x80\x01");
  QZ::SettingsFile::Table back;
  EXPECT_FALSE(QZ::SettingsFile::Decode(bytes, back).has_value());
  EXPECT_EQ(back.size(), 128u);

  // Bytes put where the count belongs, and whether Decode must refuse them. No entries follow, so
  // the table has to stay empty either way.
  struct Case {
    std::string afterHeader;
    bool damaged;
  };
  // Four bytes supply 28 bits, so a fifth may add only its low four: 0x0F fills the 32 bits and
  // gives -1, while 0x10 would set bit 32.
  const std::vector<Case> counts{
      {std::string("\x80\x80\x80\x80\x00", 5), false},  // zero in five bytes
      {"\x80\x80\x80\x80\x10", true},                    // bits past 32
      {"\x80\x80\x80\x80\x80\x00", true},               // a sixth byte
      {"\xFF\xFF\xFF\xFF\x0F", true},                    // -1: a negative count
      {"\x80", true},                                      // cut off
  };
  for (const Case& c : counts) {
    QZ::SettingsFile::Table table;
    EXPECT_EQ(QZ::SettingsFile::Decode(std::string("GFS\0", 4) + c.afterHeader, table).has_value(), c.damaged);
    EXPECT_TRUE(table.empty());
  }
  // The fourth header byte is the version; with 1 there even a file of no entries is refused.
  QZ::SettingsFile::Table table;
  EXPECT_TRUE(QZ::SettingsFile::Decode(std::string("GFS\x01\x00", 5), table).has_value()) << "version 1";
}

// A first run is a success; a file with a negative count is damage: kept
// aside, and the previous save is used instead of an empty table.
TEST_F(DefaultSettingHelperTest, FirstRunLoadsAndANegativeCountIsDamage) {
  QZ::DefaultSettingHelper first;
  EXPECT_TRUE(first.Load());
  EXPECT_FALSE(logs->Contains("Load settings failure"));
  first.SetString("a", "kept");
  ASSERT_TRUE(first.Save());
  ASSERT_TRUE(first.Save());  // the backup holds "kept" too
  WriteBytes(first.FilePath(), std::string("GFS\0\xFF\xFF\xFF\xFF\x0F", 9));

  QZ::DefaultSettingHelper reader;
  // False reports that the main file was bad, not that the reader is empty: the values from the
  // backup are already in place.
  EXPECT_FALSE(reader.Load());
  EXPECT_TRUE(logs->Contains("Load settings failure with exception"));
  EXPECT_EQ(reader.GetString("a", ""), "kept");
  EXPECT_TRUE(std::filesystem::exists(first.FilePath() + ".corrupt"));
}

// A settings file that is there but cannot be read is not a first run: the
// failure is reported and nothing is saved over it until it is moved away.
TEST_F(DefaultSettingHelperTest, UnreadableFileIsNeverOverwritten) {
  QZ::DefaultSettingHelper helper;
  const std::string path = helper.FilePath();
  // The inner folder lets the test see afterwards that the refused save left the content alone.
  std::filesystem::create_directories(path + "/inside");  // a folder in the file's place
  EXPECT_FALSE(helper.Load());
  EXPECT_TRUE(logs->Contains("cannot be read"));
  helper.SetString("a", "new");
  EXPECT_FALSE(helper.Save());
  EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));

  std::filesystem::rename(path, path + ".moved");
  // No reload is needed: "a" is still in the helper's memory and can be saved once the path is
  // free.
  EXPECT_TRUE(helper.Save());
  QZ::DefaultSettingHelper next;
  EXPECT_TRUE(next.Load());
  EXPECT_EQ(next.GetString("a", ""), "new");
}

TEST_F(DefaultSettingHelperTest, TruncatedFileKeepsWhatWasReadAndIsKeptAside) {
  QZ::DefaultSettingHelper writer;
  writer.SetString("a", "1");
  writer.SetString("b", "2");
  ASSERT_TRUE(writer.Save());
  const std::string path = writer.FilePath();
  const std::string full = ReadBytes(path);
  // With no backup to fall back on, whatever the reader holds must come from the damaged file
  // itself.
  std::filesystem::remove(Engine::AtomicFile::BackupPath(path));
  // Cuts off the length and the text of the last value. The entry for "a" is still whole, while
  // "b" has a name and no value and must not appear.
  WriteBytes(path, full.substr(0, full.size() - 2));

  QZ::DefaultSettingHelper reader;
  EXPECT_FALSE(reader.Load());
  EXPECT_TRUE(logs->Contains("Load settings failure with exception"));
  EXPECT_EQ(reader.GetString("a", ""), "1");
  EXPECT_FALSE(reader.HasSetting("b"));
  // The damaged file is moved and not copied, so its old path is free for the next save.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));

  // The next start-up is clean again.
  ASSERT_TRUE(reader.Save());
  QZ::DefaultSettingHelper next;
  EXPECT_TRUE(next.Load());
  EXPECT_EQ(next.Count(), 1);
}

TEST_F(DefaultSettingHelperTest, DamagedFileFallsBackToThePreviousSave) {
  QZ::DefaultSettingHelper writer;
  writer.SetString("a", "old");
  ASSERT_TRUE(writer.Save());
  writer.SetString("a", "new");
  ASSERT_TRUE(writer.Save());  // the "old" file is now the backup
  // Three bytes are less than the header, so nothing can be recovered from this file and the value
  // has to come from the backup.
  WriteBytes(writer.FilePath(), "GFS");

  QZ::DefaultSettingHelper reader;
  EXPECT_FALSE(reader.Load());
  EXPECT_EQ(reader.GetString("a", ""), "old");
}

// A half-written temporary file beside the settings must neither be taken for them nor make Load
// report damage.
TEST_F(DefaultSettingHelperTest, CrashBetweenWriteAndRenameLeavesThePreviousFile) {
  QZ::DefaultSettingHelper writer;
  writer.SetString("a", "saved");
  ASSERT_TRUE(writer.Save());
  // A save that died after writing its temporary file, before the rename.
  WriteBytes(Engine::AtomicFile::TempPath(writer.FilePath()).string(), "GFS\0\x05half");

  QZ::DefaultSettingHelper reader;
  EXPECT_TRUE(reader.Load());
  EXPECT_EQ(reader.GetString("a", ""), "saved");
}

TEST_F(DefaultSettingHelperTest, MissingRecordReadsFreshAndValuesReadAsNumbers) {
  AddSettings();
  EXPECT_EQ(settings->GetObject<Profile>("UserData").mName, "fresh");
  settings->SetObject("UserData", Profile{"ann", 4});
  // The keys stand in the order in which QZ_RECORD lists the fields.
  EXPECT_EQ(settings->GetString("UserData").value(), R"({"mName":"ann","mLevel":4})");
  EXPECT_EQ(settings->GetObject<Profile>("UserData").mLevel, 4);

  settings->SetString("two", "2");
  settings->SetString("zero", "0");
  settings->SetString("word", "yes");
  // Numbers other than 0 and 1 count too: "2" reads as true.
  EXPECT_TRUE(settings->GetBool("two"));
  EXPECT_FALSE(settings->GetBool("zero"));
  EXPECT_TRUE(settings->GetBool("word", true));  // not a number: the default
  settings->SetFloat("vol", 0.7f);
  // 0.7f is not exactly 0.7, yet the text is the short form and not 0.699999988.
  EXPECT_EQ(settings->GetString("vol").value(), "0.7");
  EXPECT_FALSE(settings->GetInt("missing"));
  EXPECT_TRUE(logs->Contains("Setting 'missing' is not exist."));
}

TEST_F(DefaultSettingHelperTest, JsonVariantMapsRecordsWithTheMapper) {
  QZ::DefaultSettingJsonHelper helper;
  helper.SetObject("r", Named{});
  EXPECT_EQ(helper.GetString("r").value(), R"({"Name":"n","mName":"n"})");
}

TEST_F(DefaultSettingHelperTest, PreferencesBackendCannotCountOrList) {
  QZ::PreferencesSettingHelper helper;
  // -1 stands for "cannot tell", which 0 would not, since 0 is a valid count.
  EXPECT_EQ(helper.Count(), -1);
  EXPECT_FALSE(helper.GetAllSettingNames().has_value());
  EXPECT_THROW(helper.GetAllSettingNames(nullptr), Framework::FrameworkException);
  helper.SetBool("b", true);
  // A bool goes into the preferences as the integer 1.
  EXPECT_EQ(Engine::Preferences::GetInt("b"), 1);
  EXPECT_EQ(helper.GetObject<Profile>("none").mName, "fresh");
  // The result tells whether there was something to remove.
  EXPECT_FALSE(helper.RemoveSetting("none"));
  EXPECT_TRUE(helper.RemoveSetting("b"));
}

// A stored text that is not a number is not echoed in the warning.
TEST_F(DefaultSettingHelperTest, UnreadableNumberIsNotEchoed) {
  QZ::DefaultSettingHelper helper;
  helper.SetString("Level", "6222021001123456xy");
  // The text starts with digits, but the whole of it has to be a number, so the default 3 is
  // returned.
  EXPECT_EQ(helper.GetInt("Level", 3), 3);
  // Only the length and the last two characters may reach the log: 16 digits and "xy" make the 18
  // bytes.
  EXPECT_TRUE(logs->Contains("Setting 'Level' is not a number (a text of 18 bytes, '***xy')"));
  EXPECT_FALSE(logs->Contains("6222021001123456"));
}

}  // namespace
