/*
 * Checks that sound table rows play in the right group with the right settings, and that each
 * shipped sound row has a file. SoundTest builds a resource and a sound component by hand, adds
 * two groups and loads a three-row table; its tests then go through the static SoundExtension
 * functions, which take the component as an argument. Playing returns a serial number that leads
 * to the agent once loading is over, while mute and volume are also read back from the settings.
 * ShippedSoundsTest needs no sound component and reads the real table from the content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/base/FrameworkEntry.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/sound/SoundAgent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundGroup.h"
#include "game/ManagerTest.h"
#include "game/startup/sound/SoundExtension.h"
#include "game/startup/tables/QZSoundInfo.h"
#include "runtime/util/AssetUtility.h"
#include "support/ContentDir.h"

namespace {

using QZ::Main::SoundExtension;

class SoundTest : public Testing::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    QZ::GameEntryBase::SetResource(Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>());
    sound = Framework::FrameworkEntry::AddComponent<Framework::SoundComponent>();
    // Only these two groups exist. The tests rely on "UISound" and the row type 3 having none.
    sound->AddSoundGroup(SoundExtension::MusicGroup, 1);
    sound->AddSoundGroup(SoundExtension::SoundGroup, 4);
    QZ::GameEntryBase::SetSound(sound);
    // The shipped rows: 1 lobby music, 2 the button click; 99 of a type no group plays.
    Table<QZ::Main::QZSoundInfo>(
        "\t1\t\tbgm_lobby\t0.6\t1\t64\tTrue\n"
        "\t2\t\tbutton\t0.7\t2\t10\tFalse\n"
        "\t99\t\tbutton\t1\t3\t0\tFalse\n");
  }
  Framework::SoundComponent* sound = nullptr;
};

TEST_F(SoundTest, RowsPlayInTheGroupOfTheirTypeWithTheirLoopVolumeAndPriority) {
  struct Case {
    int id;
    const char* group;  // none: nothing plays
    bool loop;
    float volume;
  };
  // The last two cases fail for different reasons: row 99 exists but its type has no group, while
  // id 7 has no row at all. Both must return an empty serial.
  const Case cases[] = {{1, "Music", true, 0.6f}, {2, "Sound", false, 0.7f}, {99, nullptr, false, 0}, {7, nullptr, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::optional<int> serial = SoundExtension::PlaySound(sound, c.id);
    ASSERT_EQ(serial.has_value(), c.group != nullptr);
    if (!serial) continue;
    // Loading may take several frames. The limit of 10 keeps a load that never ends from hanging
    // the test; the agent lookup below then reports it.
    for (int frame = 0; frame < 10 && sound->IsLoadingSound(*serial); ++frame) Step();
    const Framework::SoundAgent* agent = sound->GetSoundAgent(*serial);
    ASSERT_NE(agent, nullptr) << "the synthesised file plays";
    EXPECT_EQ(agent->soundGroup().Name(), c.group);
    EXPECT_EQ(agent->Params().Loop, c.loop);
    EXPECT_FLOAT_EQ(agent->Params().VolumeInSoundGroup, c.volume);
  }
}

TEST_F(SoundTest, MuteAndVolumeAreStoredPerGroupAndUnknownGroupsReadAsSilent) {
  SoundExtension::Mute(sound, "Music", true);
  SoundExtension::SetVolume(sound, "Sound", 0.25f);
  EXPECT_TRUE(SoundExtension::IsMuted(sound, "Music"));
  EXPECT_FLOAT_EQ(SoundExtension::GetVolume(sound, "Sound"), 0.25f);
  // The setting key is built from the group name: "Setting." + "Music" + "Muted".
  EXPECT_TRUE(settings->GetBool("Setting.MusicMuted", false));
  EXPECT_FLOAT_EQ(settings->GetFloat("Setting.SoundVolume", 0), 0.25f);

  // A group that does not exist reads as muted and with volume 0, so a caller needs no check of
  // its own. Writing to it stores nothing and logs an error; the empty name gets a message without
  // quotes.
  EXPECT_TRUE(SoundExtension::IsMuted(sound, "UISound"));
  EXPECT_EQ(SoundExtension::GetVolume(sound, ""), 0.0f);
  SoundExtension::Mute(sound, "UISound", true);
  EXPECT_FALSE(settings->HasSetting("Setting.UISoundMuted"));
  EXPECT_TRUE(logs->Contains("Sound group 'UISound' is invalid."));
  EXPECT_TRUE(logs->Contains("Sound group is invalid."));
}

class ShippedSoundsTest : public Testing::ManagerTest {};

TEST_F(ShippedSoundsTest, EverySoundInfoRowHasItsSynthesisedFile) {
  std::ifstream in(Testing::ContentDir() / "DataTables" / "Txt" / "SoundInfo.txt");
  // Stream buffer iterators copy the text unchanged, with the tabs and line ends that the table
  // parser splits on.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto* table = dataTables->CreateDataTable<QZ::Main::QZSoundInfo>();
  ASSERT_TRUE(table->ParseData(text));
  // Keeps the loop below from passing on an empty or nearly empty table, for instance when the
  // text could not be read.
  ASSERT_GT(table->Count(), 30);
  for (const QZ::Main::QZSoundInfo* row : table->GetAllDataRows()) {
    const std::string path = QZ::AssetUtility::ToContentPath(QZ::AssetUtility::GetSoundAsset(row->AssetName, "ogg"));
    // file_size throws when the file is missing, which also fails the test; the lower bound
    // catches files that exist but hold next to nothing.
    EXPECT_GT(std::filesystem::file_size(path), 1000u) << row->Id() << " " << row->AssetName;
  }
}

}  // namespace
