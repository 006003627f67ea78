/*
 * Checks the step between parsed options and a started run: which screenshot and content folders
 * are refused, and what an accepted run sets on Application. The fixture gives every test a
 * temporary folder holding a plain file and a data folder path that does not exist yet. Refusals
 * come from a table, with LUDO_CONTENT_DIR set for the length of one case. The search for the
 * content folder is also tested directly, without the environment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/ContentFolder.h"
#include "app/PlatformSetup.h"
#include "engine/platform/Application.h"
#include "support/ContentDir.h"
#include "support/EngineTest.h"
#include "support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;
using Testing::ScopedEnv;

class PlatformSetupTest : public Testing::EngineTest {
 protected:
  // The base set-up runs first, because the lines after it use dataDir. The "saves" folder is
  // named but not created, so a test can tell whether the set-up made it.
  void SetUp() override {
    Testing::EngineTest::SetUp();
    // Stands where a case expects a folder, to reach the "is not a folder" messages.
    std::ofstream(dataDir->path() / "file") << "not a folder";
    options.dataDir = (dataDir->path() / "saves").string();
  }

  // Paths starting with "@" are below the test's temporary folder.
  std::string Place(const std::string& path) const {
    // "@file/shot.png" becomes "file/shot.png" below the temporary folder. No slash may follow the
    // "@": joining an absolute path with operator/ would drop the temporary folder.
    return path.starts_with("@") ? (dataDir->path() / path.substr(1)).string() : path;
  }

  App::Options options;
};

// A run refused before it starts, with the reason; LUDO_CONTENT_DIR is the
// build's content unless the case names another folder.
struct RefusedCase {
  // Also the name of the generated test, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  std::optional<std::string> screenshot;
  std::optional<std::string> contentDir;
  std::string reason;
};

// Adds the parameter to the existing fixture, so the table cases share its set-up with the TEST_F
// tests.
class PlatformSetupRefuses : public PlatformSetupTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(PlatformSetupRefuses, BeforeTheRunWithTheReason) {
  const RefusedCase& c = GetParam();
  if (c.screenshot) options.screenshot = Place(*c.screenshot);
  ScopedEnv content("LUDO_CONTENT_DIR", c.contentDir ? Place(*c.contentDir) : Testing::ContentDir().string());
  std::string error;
  EXPECT_FALSE(App::SetUpPlatform(options, error));
  EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  // Refusal has to come before the data folder is created; a set-up that made it first would fail
  // here.
  EXPECT_FALSE(fs::exists(dataDir->path() / "saves")) << "the data folder was made for a run that does not start";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlatformSetupRefuses,
    testing::Values(
        RefusedCase{"ScreenshotFolderMissing", "@missing/shot.png", std::nullopt, "missing' does not exist"},
        RefusedCase{"ScreenshotFolderIsAFile", "@file/shot.png", std::nullopt, "file' is not a folder"},
        // Nobody, root included, can make a file in a process folder.
        RefusedCase{"ScreenshotFolderNotWritable", "/proc/self/shot.png", std::nullopt, "'/proc/self' is not writable"},
        RefusedCase{"ContentFolderMissing", std::nullopt, "@nowhere", "nowhere' named by LUDO_CONTENT_DIR does not exist"},
        RefusedCase{"ContentFolderIsAFile", std::nullopt, "@file", "file' named by LUDO_CONTENT_DIR is not a folder"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlatformSetupTest, AcceptedRunUsesTheNamedContentAndLeavesTheScreenshotFolderAsItWas) {
  fs::create_directory(dataDir->path() / "shots");
  options.screenshot = (dataDir->path() / "shots" / "shot.png").string();
  ScopedEnv content("LUDO_CONTENT_DIR", Testing::ContentDir().string());
  std::string error;
  ASSERT_TRUE(App::SetUpPlatform(options, error)) << error;
  EXPECT_EQ(Engine::Application::contentPath(), Testing::ContentDir().string());
  EXPECT_EQ(Engine::Application::persistentDataPath(), *options.dataDir);
  // Finding out whether the folder is writable must leave no trial file behind, and the screenshot
  // itself is not written at this stage.
  EXPECT_TRUE(fs::is_empty(dataDir->path() / "shots"));
}

TEST_F(PlatformSetupTest, ContentIsFoundNextToTheInstalledProgramUnlessTheVariableNamesAFolder) {
  const fs::path prefix = dataDir->path() / "prefix";
  fs::create_directories(prefix / "bin");
  std::string error;
  // A null first argument stands for an unset variable. With no share/ludo beside bin yet, the
  // search fails and its message names the place it looked in.
  const std::optional<fs::path> none = App::FindContentFolder(nullptr, prefix / "bin", error);
  EXPECT_EQ(none, std::nullopt);
  EXPECT_NE(error.find("no content folder found"), std::string::npos) << error;
  EXPECT_NE(error.find((prefix / "share" / "ludo").string()), std::string::npos) << error;

  fs::create_directories(prefix / "share" / "ludo");
  EXPECT_EQ(App::FindContentFolder(nullptr, prefix / "bin", error), prefix / "share" / "ludo");
  // A variable set to an empty text counts as unset, not as a folder with an empty name.
  EXPECT_EQ(App::FindContentFolder("", prefix / "bin", error), prefix / "share" / "ludo");
  const std::string named = Testing::ContentDir().string();
  // Both folders exist now, so this shows that the named one wins over the installed one.
  EXPECT_EQ(App::FindContentFolder(named.c_str(), prefix / "bin", error), Testing::ContentDir());
}

}  // namespace
