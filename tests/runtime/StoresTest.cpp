/*
 * Checks the ways the game keeps data between runs: keyed record lists in the settings,
 * self-saving records and arrays in the preferences, and line files in the data folder. Most tests
 * write through one interface and then compare the raw stored text, so the format itself is pinned
 * along with the values. Text that cannot be read must leave usable defaults behind and survive
 * under a ".corrupt" key. A second run is imitated by saving, restarting the engine loop and
 * reloading the preferences.
 */
#include <gtest/gtest.h>

#include "framework/pool/ReferencePool.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "runtime/store/Data.h"
#include "runtime/store/DataManager.h"
#include "runtime/store/FilesDataManager.h"
#include "runtime/store/GamePlayerData.h"
#include "runtime/store/PreferencesExtension.h"
#include "runtime/store/QZDataDictionary.h"
#include "RuntimeTest.h"

namespace StoresTestRecords {

using QZ::Data;
using QZ::QZDataBase;

// Records of the store tests (records live at namespace scope).
class StageRecord : public QZDataBase<int> {
 public:
  StageRecord() = default;
  StageRecord(int id, std::string title) : QZDataBase<int>(id), mTitle(std::move(title)) {}
  // Resets the title but not the id in the base, so a recycled record still carries its old id.
  void Clear() override { mTitle.clear(); }
  std::string mTitle;
  QZ_RECORD_DERIVED(StageRecord, QZDataBase<int>, QZ_FIELD(mTitle))
};

class SoundPrefs : public Data<SoundPrefs> {
 public:
  // The name is also the preferences key under which the record's JSON is stored.
  std::string name() const override { return "SoundPrefs"; }
  // The initial values double as the defaults when the stored text cannot be read.
  int volume = 5;
  bool muted = false;
  QZ_RECORD(SoundPrefs, QZ_FIELD(volume), QZ_FIELD(muted))
};

class LevelPrefs : public Data<LevelPrefs> {
 public:
  std::string name() const override { return "LevelPrefs"; }
  int level = 1;
  QZ_RECORD(LevelPrefs, QZ_FIELD(level))
};

}  // namespace StoresTestRecords

namespace {

using StoresTestRecords::LevelPrefs;
using StoresTestRecords::SoundPrefs;
using StoresTestRecords::StageRecord;

class StoresTest : public Testing::RuntimeTest {
 protected:
  using Stages = QZ::QZDataDictionary<int, StageRecord>;

  void SetUp() override {
    RuntimeTest::SetUp();
    AddSettings();
  }
  // Both saves must come before the restart, since the new run sees only what was written. The
  // settings component is added again for the new loop.
  void NewRun() {
    ASSERT_TRUE(settings->Save());
    ASSERT_TRUE(Engine::Preferences::Save());
    Engine::Loop::Start(clock);
    Engine::Preferences::Reload();
    AddSettings();
  }
};

TEST_F(StoresTest, RecordListRoundTripsThroughTheSettings) {
  {
    // The inner scope ends this dictionary before the new run, so the second one must be filled
    // from the stored text.
    Stages stages("Stages");
    EXPECT_EQ(stages.Count(), 0);
    EXPECT_TRUE(stages.Add(StageRecord(7, "seven")));
    EXPECT_TRUE(stages.Add(StageRecord(3, "three")));
    EXPECT_FALSE(stages.Add(StageRecord(7, "again")));  // logged, the first stays
    // Removal goes by id alone; the empty title does not have to match "seven".
    EXPECT_TRUE(stages.Remove(StageRecord(7, "")));
    EXPECT_TRUE(stages.Add(StageRecord(9, "nine")));
    stages.SaveData();
  }
  // The base's mId is written before the derived field, and the records keep the order in which
  // they were added.
  EXPECT_EQ(settings->GetString("Stages").value(), R"([{"mId":3,"mTitle":"three"},{"mId":9,"mTitle":"nine"}])");
  NewRun();
  Stages stages("Stages");
  ASSERT_EQ(stages.Count(), 2);
  EXPECT_EQ(stages[9].mTitle, "nine");
  EXPECT_EQ(stages.Values()[0].Id(), 3);
  EXPECT_FALSE(stages.ContainsKey(7));
  // Looking up an absent id throws and does not insert an empty record, as a standard map would.
  EXPECT_THROW(stages[7], Framework::FrameworkException);

  // Cleaning with recycling hands both records to the pool, reset.
  const auto before = Framework::ReferencePool::GetInfo<StageRecord>();
  // The pool's counters are compared as differences, so records released earlier do not disturb
  // the result.
  stages.CleanAlData(true);
  EXPECT_EQ(stages.Count(), 0);
  EXPECT_FALSE(stages.Add(StageRecord(1, "x"))) << "unusable after cleaning";
  const auto after = Framework::ReferencePool::GetInfo<StageRecord>();
  EXPECT_EQ(after.releaseCount - before.releaseCount, 2);
  EXPECT_EQ(after.unusedCount - before.unusedCount, 2);
  StageRecord* reused = Framework::ReferencePool::Acquire<StageRecord>();
  EXPECT_TRUE(reused->mTitle.empty());
  // Either of the two recycled records may come back, so both ids are accepted.
  EXPECT_TRUE(reused->Id() == 3 || reused->Id() == 9);
  Framework::ReferencePool::Release(reused);
}

TEST_F(StoresTest, UnreadableOrDuplicateStoredRecordsAreDroppedAndKept) {
  // Of the two records with id 1 the first wins, leaving "a" and "c".
  settings->SetString("Stages", R"([{"mId":1,"mTitle":"a"},{"mId":1,"mTitle":"b"},{"mId":2,"mTitle":"c"}])");
  Stages duplicates("Stages");
  EXPECT_EQ(duplicates.Count(), 2);
  EXPECT_EQ(duplicates[1].mTitle, "a");

  settings->SetString("Broken", R"([{"mId":"one"}])");
  // An id that is not a number makes the whole list unreadable, so the dictionary starts empty and
  // the original text moves to "Broken.corrupt".
  Stages broken("Broken");
  EXPECT_EQ(broken.Count(), 0);
  EXPECT_EQ(settings->GetString("Broken.corrupt").value(), R"([{"mId":"one"}])");
  broken.Add(StageRecord(4, "d"));
  broken.SaveData();
  EXPECT_EQ(settings->GetString("Broken.corrupt").value(), R"([{"mId":"one"}])") << "a save keeps the old text";
  // The duplicate and the unreadable list each have to log an error.
  EXPECT_GE(logs->Count(Engine::LogType::Error, "QZDataDictionary"), 2);
}

TEST_F(StoresTest, SelfSavingRecordsLoadSaveAndRegister) {
  Engine::Preferences::SetString("LevelPrefs", R"({"level":12})");
  // Records register on first use, so touching LevelPrefs before SoundPrefs fixes the order
  // checked below.
  EXPECT_EQ(LevelPrefs::Instance().level, 12);
  SoundPrefs::Instance().volume = 9;
  const auto& registered = QZ::DataManager::Instance().datas();
  ASSERT_EQ(registered.size(), 2u);
  EXPECT_EQ(registered[0], &LevelPrefs::Instance());

  // Pausing saves every record and writes the preferences; resuming does nothing.
  Engine::GameObject::Create("Saver")->AddComponent<QZ::GamePlayerData>();
  Engine::Application::NotifyPause(true);
  EXPECT_EQ(Engine::Preferences::GetString("SoundPrefs"), R"({"volume":9,"muted":false})");
  // Reloading discards the values in memory, so the next check reads what pausing wrote to the
  // file.
  Engine::Preferences::Reload();
  EXPECT_EQ(Engine::Preferences::GetString("SoundPrefs"), R"({"volume":9,"muted":false})") << "written to the file";

  SoundPrefs::Instance().volume = 1;
  Engine::Application::NotifyPause(false);
  EXPECT_EQ(Engine::Preferences::GetString("SoundPrefs"), R"({"volume":9,"muted":false})");

  // Reset takes the record off the manager's list without saving it. The volume of 1 is therefore
  // lost, and the next use reads 9 again.
  SoundPrefs::Reset();
  EXPECT_EQ(QZ::DataManager::Instance().datas().size(), 1u);
  EXPECT_EQ(SoundPrefs::Instance().volume, 9) << "read again after a reset";
  SoundPrefs::Reset();
  LevelPrefs::Reset();
}

TEST_F(StoresTest, UnreadableSelfSavingRecordStartsFreshAndIsKeptAside) {
  // The type does not fit the int field, so the default 5 applies and the text is copied aside.
  Engine::Preferences::SetString("SoundPrefs", R"({"volume":"loud"})");
  EXPECT_EQ(SoundPrefs::Instance().volume, 5);
  EXPECT_EQ(Engine::Preferences::GetString("SoundPrefs.corrupt"), R"({"volume":"loud"})");
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "SoundPrefs"), 1);
  SoundPrefs::Reset();
}

TEST_F(StoresTest, PreferenceArrays) {
  using QZ::PreferencesExtension;
  EXPECT_TRUE(PreferencesExtension::SetIntArray("ints", {3, -1, 20}));
  EXPECT_EQ(Engine::Preferences::GetString("ints"), "3|-1|20");
  EXPECT_EQ(PreferencesExtension::GetIntArray("ints"), (std::vector<int>{3, -1, 20}));
  // An empty array reports false but still overwrites the entry with empty text. The default "x"
  // in the next check would show a missing key.
  EXPECT_FALSE(PreferencesExtension::SetIntArray("ints", {}));
  EXPECT_EQ(Engine::Preferences::GetString("ints", "x"), "");
  EXPECT_TRUE(PreferencesExtension::GetIntArray("ints").empty());
  EXPECT_TRUE(PreferencesExtension::GetIntArray("ints", 7, 3).empty()) << "a stored key wins over the default";
  // With no entry, the default 7 is repeated three times; the variant below takes the first two of
  // the given defaults.
  EXPECT_EQ(PreferencesExtension::GetIntArray("missing", 7, 3), (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(PreferencesExtension::GetIntArrayDefaultInts("missing", {1, 2, 3, 4}, 2), (std::vector<int>{1, 2}));
  Engine::Preferences::SetString("bad", "1|x");
  // One bad element empties the whole result; the readable 1 is not returned.
  EXPECT_TRUE(PreferencesExtension::GetIntArray("bad").empty());

  // Strings are joined by line feeds, so the blank inside "b c" survives.
  EXPECT_TRUE(PreferencesExtension::SetStringArray("texts", {"a", "b c"}));
  EXPECT_EQ(Engine::Preferences::GetString("texts"), "a\nb c");
  EXPECT_EQ(PreferencesExtension::GetStringArray("texts"), (std::vector<std::string>{"a", "b c"}));
  // Unlike the int variant, this one leaves the old entry alone.
  EXPECT_FALSE(PreferencesExtension::SetStringArray("texts", {}));
  EXPECT_EQ(Engine::Preferences::GetString("texts"), "a\nb c") << "an empty array leaves the entry";
  EXPECT_TRUE(PreferencesExtension::SetStringArray("csv", ",", {"x", "y"}));
  EXPECT_EQ(PreferencesExtension::GetStringArray("csv", ","), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(PreferencesExtension::GetStringArray("missing", "d", 2), (std::vector<std::string>{"d", "d"}));
  Engine::Preferences::SetString("empty", "");
  // The key exists, so its empty text wins over the default and gives no elements.
  EXPECT_TRUE(PreferencesExtension::GetStringArray("empty", "d", 2).empty());
}

TEST_F(StoresTest, TextFilesOfLines) {
  auto& files = QZ::FilesDataManager::Instance();
  const std::string folder = Engine::Application::persistentDataPath();
  // Without a folder the file goes into the persistent data folder. The second call names that
  // folder and adds a line, so it does not replace the file.
  EXPECT_TRUE(files.CreateFile("notes.txt", "first"));
  EXPECT_TRUE(files.CreateFile(folder, "notes.txt", "second"));
  EXPECT_EQ(files.LoadFile(folder, "notes.txt").value(), (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(files.LoadFile(folder, "absent.txt").has_value());
  // A name that climbs out of the folder and an absolute one are both refused, each with an error
  // in the log.
  EXPECT_FALSE(files.CreateFile(folder, "../escape.txt", "x"));
  EXPECT_FALSE(files.LoadFile(folder, "/etc/passwd").has_value());
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "refused"), 2);
  EXPECT_TRUE(files.DeleteFile(folder, "notes.txt"));
  EXPECT_FALSE(files.LoadFile(folder, "notes.txt").has_value());
  QZ::FilesDataManager::ReleaseInstance();
}

}  // namespace
