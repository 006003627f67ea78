/*
 * Checks how rows of the layer's data tables are read and how settings, sounds and entities act on
 * them. The fixture starts the layer's modules and counts preload events; LoadTables requests
 * tables by name and ticks until an event has come for each, after which RowOf looks rows up by
 * id. The other tests skip that loading and parse literal tab-separated rows, on a row object or
 * through ParseData of a table they have just created. Sound and entity tests set up their
 * component and fill the table before they call the extension, because the extension takes the row
 * from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/sound/SoundComponent.h"
#include "hotfix/base/HFDataDictionary.h"
#include "framework/entity/EntityComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "hotfix/datarow/DataTableExtension.h"
#include "hotfix/entity/EntityExtension.h"
#include "hotfix/entity/HFEntityData.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/event/HFNotification.h"
#include "hotfix/event/PreloadEventArgs.h"
#include "hotfix/sound/HFAudioSource.h"
#include "hotfix/sound/HFSoundExtension.h"
#include "engine/assets/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "HotfixTest.h"
#include "hotfix/net/HFValue.h"

namespace {

using QZ::Hotfix::DataTableExtension;
using QZ::Hotfix::HFEntityInfo;
using QZ::Hotfix::HFGameEntry;
using QZ::Hotfix::HFSceneInfo;
using QZ::Hotfix::HFSoundExtension;
using QZ::Hotfix::HFSoundInfo;
using QZ::Hotfix::HFUIFormInfo;
using QZ::Hotfix::PreloadEventArgs;
using QZ::Hotfix::PreloadEventType;

// The event handler captures this and writes to the two counters, so they are members and not
// locals of StartLayerModules.
class HotfixDataRowTest : public Testing::HotfixTest {
 protected:
  void SetUp() override {
    HotfixTest::SetUp();
    StartLayerModules();
  }
  // Fresh modules, with the preload events counted.
  void StartLayerModules() {
    HFGameEntry::Start();
    // A test may call this twice. Reset here, the second pass compares only its own events: 4 ends
    // for the byte tables, not 8.
    ends = failures = 0;
    QZ::Hotfix::HFNotification::SubscribeNotification(
        PreloadEventArgs::EventId(), Framework::EventHandler(this, "preload", [this](const void*, const auto& e) {
          // The cast rests on the subscription above being for PreloadEventArgs::EventId(); under
          // another id it would read a foreign type. Any event type but InitDataTableEnd counts as
          // a failure.
          const auto& preload = static_cast<const PreloadEventArgs&>(e);
          (preload.EventType == PreloadEventType::InitDataTableEnd ? ends : failures)++;
        }));
  }
  void LoadTables(const std::vector<std::string>& names) {
    // All requests go out before the first tick. Nothing is returned here; each outcome arrives
    // later as a preload event.
    for (const std::string& name : names) DataTableExtension::LoadDataTable(HFGameEntry::DataTable(), name, "", {});
    TickUntil([&] {
      HFGameEntry::Update(0.0f, 0.0f);
      // Waiting on the sum lets a failed table end the wait too: 3 ends and 1 failure make the 4
      // that four names need. The caller tells them apart afterwards.
      return ends + failures >= static_cast<int>(names.size());
    });
  }
  // The reference points into the table, so it is good only while that table keeps the row. In the
  // load-type loop it must not be carried into the next pass.
  template <class Row>
  const Row& RowOf(int id) {
    const auto* table = HFGameEntry::DataTable().GetDataTable<Row>();
    const Row* row = table ? table->GetDataRow(id) : nullptr;
    // A missing table and a missing row both end here. GoogleTest reports the exception as a
    // failure of the running test, with the id, where a null dereference would end the whole run.
    if (!row) throw std::runtime_error("no row " + std::to_string(id));
    return *row;
  }
  int ends = 0;
  int failures = 0;
};

TEST_F(HotfixDataRowTest, TheFourShippedTablesReadAlikeInTextAndBytes) {
  // Both passes share one set of expectations, so the text and byte forms of the tables must agree
  // in every cell checked below.
  for (const QZ::QZLoadType loadType : {QZ::QZLoadType::Text, QZ::QZLoadType::Bytes}) {
    SCOPED_TRACE(static_cast<int>(loadType));
    // The type is set before the modules start and the tables are requested, so that the whole
    // pass runs under it.
    config->LoadType = loadType;
    StartLayerModules();
    LoadTables({"EntityInfo", "SceneInfo", "SoundInfo", "UIFormInfo"});
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(RowOf<HFEntityInfo>(3).AssetName, "Chess/Chess");
    EXPECT_EQ(RowOf<HFSceneInfo>(2).AssetName, "Game");
    EXPECT_EQ(RowOf<HFSceneInfo>(2).BackgroundMusicId, 24);
    const HFSoundInfo& music = RowOf<HFSoundInfo>(1);
    EXPECT_EQ(music.AssetName, "bgm_lobby");
    // 0.6 has no exact binary form, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(music.Volume, 0.6f);
    EXPECT_EQ(music.Type, 1);
    EXPECT_EQ(music.Priority, 64);
    EXPECT_TRUE(music.Loop);
    const HFUIFormInfo& home = RowOf<HFUIFormInfo>(10001);
    EXPECT_EQ(home.ModuleName, "Lobby");
    EXPECT_EQ(home.AssetName, "HomeForm");
    EXPECT_EQ(home.UIGroupName, "Default");
    EXPECT_FALSE(home.AllowMultiInstance);
    EXPECT_FALSE(home.PauseCoveredUIForm);
  }
}

TEST_F(HotfixDataRowTest, TextRowsTrimQuotesSkipTheNoteAndReadBooleansInAnyCase) {
  HFSceneInfo scene;
  // The leading tab makes cell 0 empty. Cell 1 is the id 7, cell 2 the note, which no field
  // receives, cell 3 the asset name without its quotes, and cell 4 the music id 1.
  EXPECT_TRUE(scene.ParseDataRow(std::string_view("\t7\ta note\t\"Lobby/Scene\"\t1"), {}));
  EXPECT_EQ(scene.Id(), 7);
  EXPECT_EQ(scene.AssetName, "Lobby/Scene");
  EXPECT_EQ(scene.BackgroundMusicId, 1);

  HFUIFormInfo form;
  // An empty note still holds its place. The cells are "", 5, "", M, A, Top, true and FALSE, so
  // the two booleans are read from cells 6 and 7.
  EXPECT_TRUE(form.ParseDataRow(std::string_view("\t5\t\tM\tA\tTop\ttrue\tFALSE"), {}));
  EXPECT_TRUE(form.AllowMultiInstance);
  EXPECT_FALSE(form.PauseCoveredUIForm);
  // A malformed cell throws, for the table to report.
  HFSoundInfo sound;
  // Here "loud" stands in the cell of Volume, where a number is needed.
  EXPECT_ANY_THROW(sound.ParseDataRow(std::string_view("\t1\t\tclick\tloud\t2\t0\tFalse"), {}));
}

TEST_F(HotfixDataRowTest, LoaderNamesTheRowClassAfterThePrefix) {
  struct Case {
    std::string name;
    std::string warning;  // empty: the table is loaded
  };
  // The name is split at underscores. One or two parts are accepted, three are refused like an
  // empty name, and the first part after the prefix HF gives the row class: "SoundInfo_extra"
  // leads to HFSoundInfo.
  const std::vector<Case> cases = {
      {"", "Data table name is invalid."},
      {"SoundInfo_a_b", "Data table name is invalid."},
      {"StageInfo", "Can not get data row type with class name 'QZ.Hotfix.HFStageInfo'."},
      {"SoundInfo_extra", ""},
  };
  for (const Case& c : cases) {
    // The first two cases expect the same warning; without clearing, the second would count 2.
    logs->Clear();
    DataTableExtension::LoadDataTable(HFGameEntry::DataTable(), c.name, "", {});
    if (c.warning.empty()) {
      // No tick runs between the call and this check, so the table exists as soon as LoadDataTable
      // returns, whether or not its rows have been read.
      EXPECT_TRUE(HFGameEntry::DataTable().HasDataTable<HFSoundInfo>()) << c.name;  // under the empty name
    } else {
      EXPECT_EQ(logs->Count(Engine::LogType::Warning, c.warning), 1) << c.name;
    }
  }
}

TEST_F(HotfixDataRowTest, SettingsFacadeReadsRecordsOrTheirDefaults) {
  auto& setting = HFGameEntry::Setting();
  using Pin = QZ::Hotfix::HFValue2<int, std::string>;
  using Pins = std::vector<Pin>;
  // A key never stored gives an empty value, or the caller's default when one is passed, as on the
  // next line.
  EXPECT_TRUE(setting.GetObject<Pins>("missing").empty());
  EXPECT_EQ(setting.GetObject<Pins>("missing", Pins{Pin(1, "a")}).size(), 1u);
  // The dictionary further down is built under this same key, so the list saved here is what it
  // starts from.
  setting.SetObject("pins", Pins{Pin(3, "c"), Pin(4, "d")});
  EXPECT_EQ(setting.GetObject<Pins>("pins").size(), 2u);
  EXPECT_FALSE(setting.GetBool("Setting.MusicMuted"));

  // A dictionary without a key reads nothing; one with a key reads what was saved.
  QZ::Hotfix::HFDataDictionary<int, Pin> none("");
  EXPECT_EQ(none.Count(), 0);
  // Each record is filed under its first value, which gives the keys 3 and 4.
  QZ::Hotfix::HFDataDictionary<int, Pin> pins("pins");
  EXPECT_EQ(pins.Count(), 2);
  EXPECT_TRUE(pins.ContainsKey(4));
  // A second record with a key in use throws and leaves the first in place; it does not replace
  // it.
  EXPECT_THROW(pins.Add(Pin(3, "again")), Framework::FrameworkException);
  pins.Remove(3);
  pins.Add(Pin(9, "i"));
  // The stored list was {3, 4}. Without 3 and with 9 it becomes {4, 9}, which is what a dictionary
  // built afresh under the key must find.
  pins.SaveData();
  const QZ::Hotfix::HFDataDictionary<int, Pin> saved("pins");
  EXPECT_EQ(saved.Count(), 2);
  EXPECT_EQ(saved[9].Value(), "i");
}

TEST_F(HotfixDataRowTest, SoundsFollowTheirTypeAndTheMusicMuteSetting) {
  auto* sound = Framework::FrameworkEntry::AddComponent<Framework::SoundComponent>();
  for (const char* group : {"Music", "Sound", "UISound"}) sound->AddSoundGroup(group, 2);
  QZ::GameEntryBase::SetSound(sound);
  // The fifth cell is the type, and in these rows it equals the id: row 1 has type 1, row 2 type 2
  // and row 3 type 3.
  ASSERT_TRUE(HFGameEntry::DataTable().CreateDataTable<HFSoundInfo>()->ParseData(std::string_view(
      "\t1\t\tbgm_lobby\t0.6\t1\t64\tTrue\n\t2\t\tbutton\t0.7\t2\t10\tFalse\n\t3\t\tbutton\t1\t3\t0\tFalse\n")));

  logs->Clear();
  // Row 3 exists, but its type is not played by PlaySound. That gives no serial id and no warning,
  // unlike an id without a row.
  EXPECT_EQ(HFSoundExtension::PlaySound(*sound, 3), std::nullopt);
  EXPECT_TRUE(logs->entries().empty());
  EXPECT_TRUE(HFSoundExtension::PlaySound(*sound, 2).has_value());

  const std::optional<int> music = HFSoundExtension::PlayMusic(*sound, 1);
  ASSERT_TRUE(music.has_value());
  // Muting by group name also stores a flag in the settings, under a key that reads false until it
  // is written.
  HFSoundExtension::Mute(*sound, "Music", true);
  EXPECT_TRUE(HFGameEntry::Setting().GetBool("Setting.MusicMuted"));
  EXPECT_EQ(HFSoundExtension::PlayMusic(*sound, 2), std::nullopt);
  EXPECT_TRUE(HFSoundExtension::IsPlayingMusic());  // the muted call left the music as it was

  // An unknown group counts as muted, and the warning tells it from a group that really is.
  EXPECT_TRUE(HFSoundExtension::IsMuted(*sound, "NoGroup"));
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Sound group 'NoGroup' is invalid."), 1);
  EXPECT_EQ(HFSoundExtension::PlayUISound(*sound, 99), std::nullopt);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Can not load UI sound '99' from data table."), 1);
}

TEST_F(HotfixDataRowTest, ARowsClipPlaysOnAGivenSourceAndIsLoadedOnce) {
  auto* sound = Framework::FrameworkEntry::AddComponent<Framework::SoundComponent>();
  sound->AddSoundGroup("Sound", 2, false, false, 0.5f);
  QZ::GameEntryBase::SetSound(sound);
  ASSERT_TRUE(HFGameEntry::DataTable().CreateDataTable<HFSoundInfo>()->ParseData(
      std::string_view("\t2\t\tbutton\t0.8\t2\t10\tFalse\n")));
  auto* first = Engine::GameObject::Create("First")->AddComponent<QZ::Hotfix::HFAudioSource>();
  auto* second = Engine::GameObject::Create("Second")->AddComponent<QZ::Hotfix::HFAudioSource>();

  HFSoundExtension::PlaySoundById(*sound, 2, first, true, true);
  // The group is set by the call itself, before a tick has run and so before the clip is there.
  EXPECT_EQ(first->outputSoundGroup, "Sound");
  TickUntil([&] { return static_cast<bool>(first->clip); });
  ASSERT_TRUE(first->clip);
  EXPECT_EQ(first->clip->name(), "button");
  // The row's last cell is False, so the loop flag comes from the call and not from the row.
  EXPECT_TRUE(first->loop);
  EXPECT_FLOAT_EQ(first->volume, 0.8f);
  // The row's priority of 10 is not carried over to the source, while its volume of 0.8 is.
  EXPECT_EQ(first->priority, 128);
  EXPECT_TRUE(first->isPlaying());
  // Clips are kept by asset name, which lets a later call for the same row find this one.
  ASSERT_EQ(HFSoundExtension::ClipDictionary.count("button"), 1u);

  // The kept clip is set at once; without isPlay the source stays silent.
  HFSoundExtension::PlaySoundById(*sound, 2, second, false, false);
  // No tick has run since the call, so the clip can only be the kept one; comparing the pointers
  // rules out a second load.
  EXPECT_EQ(second->clip.get(), first->clip.get());
  EXPECT_FALSE(second->isPlaying());

  logs->Clear();
  HFSoundExtension::PlaySoundById(*sound, 99, second, true, false);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Can not load UI sound '99' from data table."), 1);
}

TEST_F(HotfixDataRowTest, AnEntityTypeWithoutARowShowsNothing) {
  Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
  auto* entities = Framework::FrameworkEntry::AddComponent<Framework::EntityComponent>();
  entities->AddEntityGroup("Game", 60, 16, 60, 0);
  auto* rows = HFGameEntry::DataTable().CreateDataTable<HFEntityInfo>();
  ASSERT_TRUE(rows->ParseData(std::string_view("\t3\t\tChess/Chess\n")));
  auto* data = QZ::Hotfix::CustomEntityData::Create();
  data->TypeId = 99;
  // The return value 0 stands for no entity shown; a shown one returns its own id.
  EXPECT_EQ(QZ::Hotfix::EntityExtension::Show(*entities, data), 0);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Can not load entity id '99' from data table."), 1);
  EXPECT_EQ(entities->GetAllLoadedEntities().size(), 0u);
  // The cast gives the null a pointer type, which the call needs to pick its overload.
  EXPECT_EQ(QZ::Hotfix::EntityExtension::ShowHotfixEntity(*entities, static_cast<QZ::VQXEntityData*>(nullptr),
                                                           "Game", 0),
            0);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Data is invalid."), 1);
  // Nothing was shown, so no hide will give the data back. The caller still holds it and has to
  // release it.
  Framework::ReferencePool::Release(data);
}

}  // namespace
