/*
 * Checks the helpers that build asset paths, escape web text and work on files in the read-write
 * and content folders. The path and escaping tests are pure string comparisons and need no engine.
 * The file tests use the runtime fixture for its temporary data folder and look at the disk after
 * each call. The order of steps matters there, because later checks build on folders made earlier
 * in the same test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/resource/ResourceComponent.h"
#include "runtime/util/AssetUtility.h"
#include "runtime/util/FileUtils.h"
#include "runtime/util/PathExtension.h"
#include "runtime/util/WebUtility.h"
#include "RuntimeTest.h"

namespace {

using QZ::AssetUtility;
using QZ::QZLoadType;

class AssetPathsTest : public Testing::RuntimeTest {};

TEST(PathExtensionTest, CombineLeavesOneSlashWhereTwoPartsMeet) {
  struct Case {
    std::vector<std::string> parts;
    std::string expected;
  };
  // Only the joints are normalised: a slash that opens the first part or closes the last one
  // stays. Backslashes turn into slashes before the parts meet, so "a\" and "\b\c" give "a/b/c".
  const std::vector<Case> cases{
      {{"/storage/emulated/0", "x.txt"}, "/storage/emulated/0/x.txt"},
      {{"a/", "/b"}, "a/b"},
      {{"a", "b/"}, "a/b/"},
      {{"a\\b"}, "a/b"},
      {{"a", "/b"}, "a/b"},
      {{"/a", "b", "c"}, "/a/b/c"},
      {{"a\\", "\\b\\c"}, "a/b/c"},
  };
  for (const Case& c : cases) EXPECT_EQ(QZ::PathExtension::Combine(c.parts), c.expected) << c.expected;
}

TEST(AssetUtilityTest, PathsOfTheResourceLayout) {
  // OnlyTextInEditor resolves to the Bytes folder here, the same as a binary table would. An empty
  // module puts a sprite directly in the UI folder, while "Main" adds "Main/Sprites". The atlas
  // path takes its "Common" folder from the part of the name before the "_".
  const std::vector<std::pair<std::string, std::string>> cases{
      {AssetUtility::GetConfigAsset("QZConfig", QZLoadType::Text), "Assets/GameMain/Configs/QZConfig.txt"},
      {AssetUtility::GetConfigAsset("QZConfig", QZLoadType::Bytes), "Assets/GameMain/Configs/QZConfig.bytes"},
      {AssetUtility::GetDataTableAsset("StageInfo", QZLoadType::Text),
       "Assets/GameMain/QResources/DataTables/Txt/StageInfo.txt"},
      {AssetUtility::GetDataTableAsset("StageInfo", QZLoadType::OnlyTextInEditor),
       "Assets/GameMain/QResources/DataTables/Bytes/StageInfo.bytes"},
      {AssetUtility::GetDictionaryAsset("English", "Default", QZLoadType::Text),
       "Assets/GameMain/QResources/Localization/English/Dictionaries/Default.xml"},
      {AssetUtility::GetSoundAsset("button", "ogg"), "Assets/GameMain/QResources/Sounds/button.ogg"},
      {AssetUtility::GetUISpriteAsset("Icon", "", "UI"), "Assets/GameMain/QResources/UI/Icon.png"},
      {AssetUtility::GetUISpriteAsset("Icon", "Main", "UI"), "Assets/GameMain/QResources/UI/Main/Sprites/Icon.png"},
      {AssetUtility::GetHotfixDLLAsset("Hotfix"), "Assets/GameMain/QResources/HotfixDLL/Hotfix.bytes"},
      {AssetUtility::GetAtlasAsset("Common_buttonAtlas", "UI"),
       std::string("Assets/GameMain/QResources/UI/Common/Atlas/Common_buttonAtlas") + AssetUtility::AtlasExtension},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // The module of an atlas is the name before its first "_", or the whole name.
  EXPECT_EQ(AssetUtility::AtlasModule("Common_button_Atlas"), "Common");
  EXPECT_EQ(AssetUtility::AtlasModule("CommonAtlas"), "CommonAtlas");
  // A "_" in first place would give an empty module, so the whole name is used instead.
  EXPECT_EQ(AssetUtility::AtlasModule("_Atlas"), "_Atlas");
}

TEST(WebUtilityTest, EscapesAllButUnreservedCharactersAndUnescapesBack) {
  // Works on UTF-8 bytes, so "é" becomes two escapes. A space turns into %20, not "+", and the
  // hexadecimal digits are upper case.
  EXPECT_EQ(QZ::WebUtility::EscapeString("a b&c=d/é~._-"), "a%20b%26c%3Dd%2F%C3%A9~._-");
  // Reading back also accepts lower-case digits, as in %3d.
  EXPECT_EQ(QZ::WebUtility::UnescapeString("a%20b%26c%3dd%2F%C3%A9"), "a b&c=d/é");
  // Escapes that are cut short or not hexadecimal stay as they are.
  EXPECT_EQ(QZ::WebUtility::UnescapeString("100%"), "100%");
  EXPECT_EQ(QZ::WebUtility::UnescapeString("%4"), "%4");
  // A bad escape does not stop the scan: "%zz" is copied and "%41" after it still becomes "A".
  EXPECT_EQ(QZ::WebUtility::UnescapeString("%zz%41"), "%zzA");
}

// The read-write folder is the resource component's ("<data>/res" unless it
// names another), also before the component exists.
TEST_F(AssetPathsTest, ReadWritePathsLieInTheResourceReadWriteFolder) {
  const std::filesystem::path data = dataDir->path();
  EXPECT_EQ(QZ::FileUtils::GetFileInReadWritePath("a.png"), (data / "res" / "a.png").string());
  const std::string shots = QZ::FileUtils::GetReadWritePath("Shots");
  // The folder form ends in a slash, so a file name can be appended directly, and it creates the
  // folder as a side effect.
  EXPECT_EQ(shots, (data / "res" / "Shots").string() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(shots));

  auto* resource = Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>();
  // Takes effect on the very next call; the path in use before is not remembered.
  resource->SetReadWritePath((data / "rw").string());
  EXPECT_EQ(QZ::FileUtils::GetFileInReadWritePath("a.png"), (data / "rw" / "a.png").string());
  // Called only to create the folder under the new root.
  QZ::FileUtils::GetReadWritePath("Shots");
  EXPECT_TRUE(std::filesystem::is_directory(data / "rw" / "Shots"));
  QZ::FileUtils::DeleteDirectory("Shots", true);
  EXPECT_FALSE(std::filesystem::exists(data / "rw" / "Shots"));
  // Deleting works on the current root only, so the folder made under the earlier one is still
  // there.
  EXPECT_TRUE(std::filesystem::is_directory(data / "res" / "Shots"));
}

TEST_F(AssetPathsTest, FileHelpers) {
  const std::filesystem::path root = dataDir->path() / "tree";
  QZ::FileUtils::IsNotExistsToCreateDirectory((root / "a" / "b").string());
  QZ::FileUtils::CreateFile((root / "a" / "b" / "x.txt").string(), "x");
  QZ::FileUtils::CreateFile((root / "a" / ".gitkeep").string(), "");
  EXPECT_TRUE(QZ::FileUtils::IsExists((root / "a" / "b" / "x.txt").string()));
  EXPECT_FALSE(QZ::FileUtils::IsExists((root / "a").string()));  // a folder is not a file

  // Every file but ".gitkeep" goes, then the folders left empty.
  QZ::FileUtils::RemoveEmptyDirectory(root.string());
  EXPECT_FALSE(std::filesystem::exists(root / "a" / "b"));
  // The kept file means "a" is not empty, so the folder survives while "b" goes.
  EXPECT_TRUE(std::filesystem::exists(root / "a" / ".gitkeep"));
  EXPECT_EQ(QZ::FileUtils::GetPlatformPath(), "Windows64");

  // GetFiles lists "Assets/GameMain/<path>" under the content folder, all
  // subfolders, without ".meta" files.
  const std::filesystem::path content = dataDir->path() / "content";
  QZ::FileUtils::IsNotExistsToCreateDirectory((content / "Shots" / "sub").string());
  for (const char* name : {"x.png", "x.png.meta", "sub/y.txt"}) QZ::FileUtils::CreateFile((content / "Shots" / name).string(), "");
  Engine::Application::SetContentPath(content.string());
  std::vector<std::string> files = QZ::FileUtils::GetFiles("Shots");
  // The order in which a directory is listed is unspecified, so the names are sorted before
  // comparing.
  std::sort(files.begin(), files.end());
  // Names come back without their subfolder: "sub/y.txt" is listed as "y.txt", so files of the
  // same name in two folders cannot be told apart.
  EXPECT_EQ(files, (std::vector<std::string>{"x.png", "y.txt"}));
  EXPECT_TRUE(QZ::FileUtils::GetFiles("Missing").empty());

  // A file in the way of a folder fails with the fixed message.
  QZ::FileUtils::CreateFile((root / "file").string(), "");
  try {
    QZ::FileUtils::IsNotExistsToCreateDirectory((root / "file" / "sub").string());
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    // rfind at position 0 is a "starts with" test. The prefix matters because filesystem errors
    // are runtime errors too and would otherwise pass here.
    EXPECT_EQ(std::string(e.what()).rfind("创建目标目录失败：", 0), 0u);
  }
}

}  // namespace
