/*
 * Runs the whole startup chain, from loading the launch scene to the main procedure and the end of
 * the login, against the fixture's loopback server. A test first publishes files and sets
 * failures, then calls Launch, and only then ticks with Step, RunUntil or RunUntilDialogOr,
 * because the first requests already count. The outcome is read from the current procedure, the
 * confirm dialog, the boot screen, the settings and the number of calls per route. Parameterised
 * fixtures repeat the chain for retries, for both answers to the download prompt and for several
 * screen sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "StartupTest.h"
#include "engine/scene/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIGroup.h"
#include "engine/platform/Application.h"
#include "game/platform/GPInstallReferrerManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/startup/GameEntry.h"
#include "game/startup/procedure/ProcedureSDKInit.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "game/startup/procedure/ProcedureCheckVersion.h"
#include "game/startup/procedure/ProcedureMain.h"
#include "game/startup/procedure/ProcedureUpdateResource.h"
#include "game/startup/ui/ConfirmForm.h"
#include "game/startup/ui/LoadingLayer.h"
#include "runtime/config/QZConfigComponent.h"

namespace {

using QZ::Main::GameEntry;
using QZ::Main::ProcedureMain;

// Looks the boot screen up by its scene path and gives null when the object or its component is
// not there, so callers assert on the result first.
QZ::Main::LoadingLayer* BootScreen() {
  Engine::GameObject* layer = Engine::GameObject::Find("Builtin/UI/LoadingLayer");
  return layer ? layer->GetComponent<QZ::Main::LoadingLayer>() : nullptr;
}

// Fires the button's event directly, without a pointer or a hit test. A failed ASSERT leaves only
// this helper: the calling test is marked as failed but runs on.
void Click(const Engine::Ref<Engine::Button>& button) {
  ASSERT_TRUE(button);
  button->onClick.Invoke();
}

class StartupChainTest : public Testing::StartupTest {
 protected:
  // Base.txt and Music.dat go into one group each. The content of Base.txt can be replaced so that
  // a test can choose the size of the download.
  void PublishBaseAndMusic(const std::string& baseContent = "base text") {
    Publish({{"Texts/Base.txt", {"Base"}}, {"Sounds/Music.dat", {"Music"}}},
            {{"Texts/Base.txt", baseContent}, {"Sounds/Music.dat", "music bytes"}});
  }
};

TEST_F(StartupChainTest, PackageModeRunsToTheMainProcedureWithoutAServer) {
  Launch(false);
  ASSERT_TRUE(RunUntil<ProcedureMain>());
  EXPECT_GE(GameEntry::DataTable()->GetAllDataTables().size(), 26u);
  QZ::Main::LoadingLayer* screen = BootScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->InLogin());
  EXPECT_EQ(screen->Tip(), "Logging in...");
  EXPECT_GT(screen->Fill(), 0.0f);
  EXPECT_EQ(GameEntry::Setting()->GetString("Setting.Language", ""), "English");
  EXPECT_TRUE(std::filesystem::exists(dataDir->path() / "GameSetting.dat"));
  EXPECT_EQ(Calls("hotter"), 0);
  auto* ui = Framework::FrameworkEntry::GetComponent<Framework::UIComponent>();
  // Both groups must exist before their depths are compared, since the next line dereferences
  // them.
  ASSERT_TRUE(ui && ui->GetUIGroup("Top") && ui->GetUIGroup("Third"));
  EXPECT_GT(ui->GetUIGroup("Third")->Depth(), ui->GetUIGroup("Top")->Depth()) << "the tutorial overlay lies over the dialogs";
}

TEST_F(StartupChainTest, UpdatableModeChecksTheVersionThenUpdatesBaseAndMusic) {
  PublishBaseAndMusic();
  Launch(true);
  ASSERT_TRUE(RunUntil<ProcedureMain>());
  // One call per route means that no step was retried or run twice.
  EXPECT_EQ(Calls("hotter"), 1);
  EXPECT_EQ(Calls("version"), 1);
  EXPECT_EQ(Calls("VersionList.json.gz"), 1);
  EXPECT_EQ(Calls("Texts/Base.txt.gz"), 1);
  EXPECT_EQ(Calls("Sounds/Music.dat.gz"), 1);
  // The 7 is mInternalGameVersion from the server's build information. It is separate from the
  // resource version 12, which appears as the last part of the folder name 1_0_0_12 below.
  EXPECT_EQ(GameEntry::Setting()->GetInt("ResourceVersion", 0), 7);
  EXPECT_EQ(QZ::Main::ProcedureCheckVersion::CurResVersion(), "1_0_0_12");
  // The server holds only the .gz form; the file must arrive unpacked under the read-write path
  // that Launch sets.
  EXPECT_TRUE(std::filesystem::exists(dataDir->path() / "rw" / "Texts" / "Base.txt"));
}

TEST_F(StartupChainTest, BuildInformationReplyWithoutARecordIsRetriedLikeAFailure) {
  PublishBaseAndMusic();
  // The reply still arrives with a success status and a valid envelope, but its mData is an empty
  // JSON string where an object belongs. The content alone has to trigger the retry.
  buildInfo = R"("")";
  Launch(true);
  EXPECT_FALSE(RunUntilDialogOr<ProcedureMain>());
  EXPECT_NE(Dialog(), nullptr);
  // One first try and three silent retries. The chain then stops at the dialog, so the version is
  // not asked for.
  EXPECT_EQ(Calls("hotter"), 4);
  EXPECT_EQ(Calls("version"), 0);
}

// A phone host: records the SDK start and the custom calls.
class PhoneHost : public QZ::PlatformInterface {
 public:
  // The platform component takes ownership of the host, so the host records into a vector owned by
  // the test. That vector must outlive every call made to the host.
  explicit PhoneHost(std::vector<std::string>& calls) : calls_(calls) {}
  void InitSdk(int type) override { calls_.push_back("InitSdk " + std::to_string(type)); }
  void CustomMethod(const std::string& name, const std::string&) override { calls_.push_back(name); }

 private:
  std::vector<std::string>& calls_;
};

TEST_F(StartupChainTest, OnAPhoneTheChainWaitsForThePlatformSdkAndTheInstallReferrer) {
  // Has to be cleared before the launch so that the chain takes the phone path from its first
  // frame.
  Engine::Application::SetEditor(false);
  Launch(false);
  std::vector<std::string> calls;
  // The host goes in after the scene has created the component but before the first Step, so the
  // SDK start already reaches it.
  Framework::FrameworkEntry::GetComponent<QZ::PlatformComponentBase>()->SetPlatform(
      std::make_unique<PhoneHost>(calls));
  Step(30);
  EXPECT_NE(dynamic_cast<QZ::Main::ProcedureSDKInit*>(Current()), nullptr);
  // Comparing the whole vector also proves that the SDK is started only once in 30 frames and that
  // nothing else is called while the chain waits.
  EXPECT_EQ(calls, (std::vector<std::string>{"InitSdk 0", "Tarvolink_customMethod"}));  // the platform SDK's init
  EXPECT_TRUE(GameEntry::Setting()->HasSetting("FirstTimeOpen"));

  // The two flags are raised one at a time: after the first the chain must still wait, which shows
  // that it needs both and not just either of them.
  QZ::Main::QZSDKLogicManager::Instance().TarvolinkInit = true;
  Step(5);
  EXPECT_NE(dynamic_cast<QZ::Main::ProcedureSDKInit*>(Current()), nullptr);  // the referrer has not answered
  QZ::Main::GPInstallReferrerManager::Instance().IsInit = true;
  ASSERT_TRUE(RunUntil<ProcedureMain>());
  // Then the login sequence asks the platform for the user.
  ASSERT_GE(calls.size(), 3u);
  // Only the first three calls are compared, because the login may go on to make more before the
  // loop ends.
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
            (std::vector<std::string>{"InitSdk 0", "Tarvolink_customMethod", "Appsflyer_customMethod"}));
}

// The route is the name the fixture's server counts calls under; failures is how many of its first
// calls answer 500.
struct RetryCase {
  std::string route;
  int failures;
};

class StartupRetryTest : public StartupChainTest, public testing::WithParamInterface<RetryCase> {};

// Three failures are retried silently; the fourth opens the retry dialog,
// whose button repeats only the step that failed.
TEST_P(StartupRetryTest, StepRetriesThreeTimesSilentlyThenAsks) {
  const RetryCase& c = GetParam();
  PublishBaseAndMusic();
  FailFirst(c.route, c.failures);
  Launch(true);
  const bool reached = RunUntilDialogOr<ProcedureMain>();
  // With three failures the fourth request succeeds. With four it fails as well, so both cases
  // stand at 4 calls here and only the dialog tells them apart.
  if (c.failures == 3) {
    EXPECT_TRUE(reached);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Calls(c.route), 4);
    return;
  }
  EXPECT_FALSE(reached);
  QZ::Main::ConfirmForm* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Calls(c.route), 4);
  // A failed step cannot be declined: the retry dialog has no cancel button, unlike the download
  // prompt.
  EXPECT_FALSE(dialog->CancelButton->gameObject()->activeSelf());
  Click(dialog->OkButton);
  ASSERT_TRUE(RunUntil<ProcedureMain>());
  EXPECT_EQ(Calls(c.route), 5);
  // For a later step the build information is still fetched just once, which proves that the
  // button does not start the chain again from the beginning.
  EXPECT_EQ(Calls("hotter"), c.route == "hotter" ? 5 : 1);
}

// Each route runs with 3 failures, the last count that stays silent, and with 4, the first that
// asks.
INSTANTIATE_TEST_SUITE_P(StartupChain, StartupRetryTest,
                         testing::Values(RetryCase{"hotter", 3}, RetryCase{"hotter", 4}, RetryCase{"version", 3},
                                         RetryCase{"version", 4}, RetryCase{"Texts/Base.txt.gz", 3},
                                         RetryCase{"Texts/Base.txt.gz", 4}));

class StartupPromptTest : public StartupChainTest, public testing::WithParamInterface<bool> {};

TEST_P(StartupPromptTest, UpdateAboveTwoMegabytesAsksAndBothAnswersWork) {
  const bool confirm = GetParam();
  std::mt19937 random(7);
  // Random bytes hardly compress, so the packed file stays near 2,200,000 bytes, above 2 x 1024 x
  // 1024 = 2,097,152. A run of equal characters would shrink to a few kilobytes and bring up no
  // prompt. The fixed seed gives the same file in each run.
  std::string big(2200000, '\0');
  for (char& c : big) c = static_cast<char>(random());
  PublishBaseAndMusic(big);
  Launch(true);
  EXPECT_FALSE(RunUntilDialogOr<ProcedureMain>());
  QZ::Main::ConfirmForm* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->CancelButton->gameObject()->activeSelf());
  // Nothing may be downloaded before the player has answered.
  EXPECT_EQ(Calls("Texts/Base.txt.gz"), 0);
  if (confirm) {
    Click(dialog->OkButton);
    EXPECT_TRUE(RunUntil<ProcedureMain>());
    EXPECT_EQ(Calls("Texts/Base.txt.gz"), 1);
  } else {
    Click(dialog->CancelButton);
    Step(30);
    // Declining ends the game: a quit is requested and the procedure component is gone, so the
    // chain cannot go on behind the dialog.
    EXPECT_TRUE(Engine::Application::isQuitRequested());
    EXPECT_EQ(GameEntry::Procedure(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(StartupChain, StartupPromptTest, testing::Bool());

TEST_F(StartupChainTest, BootScreenFillsToTheEndWhenTheLoginEndsThenClosesWithProperties) {
  Launch(false);
  // Package mode leaves the configured addresses alone, so this one is set by hand to let the
  // properties request reach the loopback server and be counted.
  Framework::FrameworkEntry::GetComponent<QZ::QZConfigComponent>()->netConfigs.Set("CommonUrl", server.Url("/"));
  ASSERT_TRUE(RunUntil<ProcedureMain>());
  QZ::Main::LoadingLayer* screen = BootScreen();
  ASSERT_NE(screen, nullptr);
  // The main procedure is reached while the login still runs, so the bar is not yet full and the
  // screen has to stay up.
  EXPECT_LT(screen->Fill(), 0.9f);
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  // The properties request marks the end of the login. The screen is checked through the pointer
  // taken earlier, as it is inactive by then.
  TickUntil([&] { return Calls("properties") > 0; });
  EXPECT_FLOAT_EQ(screen->Fill(), 1.0f);
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_EQ(Calls("properties"), 1);
}

}  // namespace

namespace {

// The forms' root canvas fits the whole 1080 x 1920 reference into the
// screen: by its width on portrait screens, by its height on wider ones.
struct ScreenCase {
  int width;
  int height;
  float canvasWidth;
  float canvasHeight;
};

class FormCanvasFit : public Testing::StartupTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FormCanvasFit, TheReferenceCanvasFitsTheScreen) {
  const ScreenCase c = GetParam();
  // The size is set before the launch so that the canvas is scaled for this screen from the start.
  Engine::Screen::SetSize(c.width, c.height);
  Launch(false);
  Step(2);
  Engine::GameObject* forms = Engine::GameObject::Find("Builtin/UI/UI Form Instances");
  ASSERT_NE(forms, nullptr);
  // Only a RectTransform has a width and height, so the cast also checks that the node is a UI
  // node.
  const auto* rect = dynamic_cast<const Engine::RectTransform*>(forms->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_NEAR(rect->rect().width, c.canvasWidth, 0.5f);
  EXPECT_NEAR(rect->rect().height, c.canvasHeight, 0.5f);
  EXPECT_GE(rect->rect().width, 1080.0f - 0.5f) << "no form is cut at the sides";
  EXPECT_GE(rect->rect().height, 1920.0f - 0.5f) << "nor at the top or bottom";
}

// 540 x 960 has the reference aspect and scales by 0.5 to 1080 x 1920. 1080 x 2400 fits by width
// at scale 1 and gains height. 1200 x 960 fits by height at 960 / 1920 = 0.5, so its width becomes
// 1200 / 0.5 = 2400.
INSTANTIATE_TEST_SUITE_P(Screens, FormCanvasFit,
                         ::testing::Values(ScreenCase{540, 960, 1080, 1920}, ScreenCase{1080, 2400, 1080, 2400},
                                           ScreenCase{1200, 960, 2400, 1920}));

}  // namespace
