#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

class PreferencesTest : public Testing::EngineTest {
 protected:
  fs::path file() const { return Preferences::filePath(); }

  // What the next run of the program would find.
  void Restart() { Preferences::Reload(); }

  void SaveSample() {
    Preferences::SetInt("Level", 12);
    Preferences::SetFloat("Setting.MusicVolume", 0.7f);
    Preferences::SetString("GameCountryName", "ID");
    ASSERT_TRUE(Preferences::Save());
  }

  void ExpectSample() {
    EXPECT_EQ(Preferences::GetInt("Level"), 12);
    EXPECT_EQ(Preferences::GetFloat("Setting.MusicVolume"), 0.7f);
    EXPECT_EQ(Preferences::GetString("GameCountryName"), "ID");
  }
};

TEST_F(PreferencesTest, SavedValuesComeBackOnTheNextRun) {
  SaveSample();
  Preferences::SetString("Unicode", "名字 \"quoted\"\n");
  Preferences::SetFloat("NotANumber", NAN);
  Preferences::SetFloat("Huge", -INFINITY);
  ASSERT_TRUE(Preferences::Save());
  Restart();
  ExpectSample();
  EXPECT_EQ(Preferences::GetString("Unicode"), "名字 \"quoted\"\n");
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("NotANumber")));
  EXPECT_EQ(Preferences::GetFloat("Huge"), -INFINITY);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning) + logs->Count(Engine::LogType::Error), 0);
}

TEST_F(PreferencesTest, MissingOrOtherTypedKeysGiveTheDefault) {
  EXPECT_EQ(Preferences::GetInt("none", 5), 5);
  EXPECT_EQ(Preferences::GetString("none", "x"), "x");
  Preferences::SetInt("k", 3);
  EXPECT_EQ(Preferences::GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(Preferences::GetString("k", "d"), "d");
  Preferences::SetString("k", "text");  // a new type replaces the value
  EXPECT_EQ(Preferences::GetInt("k", -1), -1);
  EXPECT_EQ(Preferences::GetString("k"), "text");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllAreSavedToo) {
  SaveSample();
  Preferences::DeleteKey("Level");
  EXPECT_FALSE(Preferences::HasKey("Level"));
  ASSERT_TRUE(Preferences::Save());
  Restart();
  EXPECT_FALSE(Preferences::HasKey("Level"));
  EXPECT_TRUE(Preferences::HasKey("GameCountryName"));
  Preferences::DeleteAll();
  ASSERT_TRUE(Preferences::Save());
  Restart();
  EXPECT_FALSE(Preferences::HasKey("GameCountryName"));
}

TEST_F(PreferencesTest, UnsavedChangesAreNotOnDisk) {
  SaveSample();
  Preferences::SetInt("Level", 99);
  Restart();
  EXPECT_EQ(Preferences::GetInt("Level"), 12);
}

TEST_F(PreferencesTest, QuitNotificationSaves) {
  Preferences::SetInt("Coins", 40);
  Engine::Application::NotifyQuit();
  Restart();
  EXPECT_EQ(Preferences::GetInt("Coins"), 40);
}

// A crash after the temporary file was (partly) written but before it was
// renamed leaves the previous save in place.
TEST_F(PreferencesTest, CrashDuringSaveKeepsThePreviousSave) {
  SaveSample();
  for (const char* leftover : {"{\"int\": {\"Level\": 1", "", "{}"}) {
    WriteText(Engine::AtomicFile::TempPath(file()), leftover);
    Restart();
    ExpectSample();
    EXPECT_TRUE(logs->Contains("unfinished save"));
  }
  // The next save goes through despite the leftover.
  Preferences::SetInt("Level", 13);
  ASSERT_TRUE(Preferences::Save());
  Restart();
  EXPECT_EQ(Preferences::GetInt("Level"), 13);
}

TEST_F(PreferencesTest, FailedWriteReportsFailureAndKeepsTheOldFile) {
  SaveSample();
  fs::create_directory(Engine::AtomicFile::TempPath(file()));  // the temporary file cannot be opened
  Preferences::SetInt("Level", 50);
  EXPECT_FALSE(Preferences::Save());
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "Could not save"), 1);
  fs::remove(Engine::AtomicFile::TempPath(file()));
  Restart();
  ExpectSample();
}

TEST_F(PreferencesTest, EachSaveKeepsThePreviousFileAsBackup) {
  SaveSample();
  Preferences::SetInt("Level", 13);
  ASSERT_TRUE(Preferences::Save());
  fs::remove(file());
  Restart();
  EXPECT_EQ(Preferences::GetInt("Level"), 12);  // from the backup
  EXPECT_TRUE(logs->Contains("restored from"));
}

TEST_F(PreferencesTest, CorruptFileIsKeptAsideAndTheBackupUsed) {
  SaveSample();
  Preferences::SetInt("Level", 13);
  ASSERT_TRUE(Preferences::Save());
  WriteText(file(), "{ not json");
  Restart();
  EXPECT_EQ(Preferences::GetInt("Level"), 12);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "cannot be read"), 1);
  const fs::path aside = file().string() + ".corrupt";
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(Engine::AtomicFile::Read(aside).value_or(""), "{ not json");
  // The restored values go back into the real file on the next save.
  ASSERT_TRUE(Preferences::Save());
  Restart();
  EXPECT_EQ(Preferences::GetInt("Level"), 12);
}

TEST_F(PreferencesTest, CorruptFileWithoutBackupStartsEmptyAndEarlierCopiesSurvive) {
  for (int round = 0; round < 2; ++round) {
    WriteText(file(), "[1, 2, 3]");
    Restart();
    EXPECT_FALSE(Preferences::HasKey("Level"));
  }
  EXPECT_TRUE(fs::exists(file().string() + ".corrupt"));
  EXPECT_TRUE(fs::exists(file().string() + ".corrupt.1"));
}

TEST_F(PreferencesTest, BadEntriesAreSkippedAndTheRestKept) {
  WriteText(file(), R"({"int": {"ok": 4, "big": 99999999999, "text": "x"}, "float": {"f": 1.5, "bad": true},
                        "string": {"s": "v", "n": 3}, "extra": 1})");
  Restart();
  EXPECT_EQ(Preferences::GetInt("ok"), 4);
  EXPECT_EQ(Preferences::GetFloat("f"), 1.5f);
  EXPECT_EQ(Preferences::GetString("s"), "v");
  for (const char* key : {"big", "text", "bad", "n"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "skipped"), 4);
}

TEST_F(PreferencesTest, TextThatIsNotUtf8StillSavesEverything) {
  // A cut in the middle of a multi-byte letter must not make every later save fail.
  SaveSample();
  Preferences::SetInt("Level", 13);
  Preferences::SetString("Nickname", "ab\xE5\x90");
  EXPECT_TRUE(Preferences::Save());
  Restart();
  EXPECT_EQ(Preferences::GetInt("Level"), 13);
  EXPECT_EQ(Preferences::GetString("GameCountryName"), "ID");
  EXPECT_EQ(Preferences::GetString("Nickname"), "ab\xEF\xBF\xBD");
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "UTF-8"), 1);
}

TEST_F(PreferencesTest, ChangingTheDataFolderSavesPendingChangesToTheOldOne) {
  const std::string first = Engine::Application::persistentDataPath();
  Preferences::SetInt("Level", 3);
  const std::string second = (dataDir->path() / "other").string();
  ASSERT_TRUE(Engine::Application::SetPersistentDataPath(second));
  EXPECT_FALSE(Preferences::HasKey("Level"));
  ASSERT_TRUE(Engine::Application::SetPersistentDataPath(first));
  EXPECT_EQ(Preferences::GetInt("Level"), 3);
}

}  // namespace
