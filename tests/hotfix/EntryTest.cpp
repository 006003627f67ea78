/*
 * Runs the layer's procedures as a host would, from start-up to the main procedure and through
 * scene changes. The base fixture listens for the resource events that the layer sends to the main
 * layer, and RunLayer ticks the engine and then the layer until a condition holds. Current tells
 * which procedure is active, and most checks are made on it. The second fixture writes its own
 * scene files and enters the change-scene procedure directly, with the scene id stored in the
 * state machine beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "framework/event/EventComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/startup/UpdateResourceEventArgs.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/procedure/HFProcedures.h"
#include "hotfix/ui/UIExtension.h"
#include "HotfixUITest.h"
#include "hotfix/host/HFUGuiFormHost.h"
#include "hotfix/ui/HomeForm.h"
#include "runtime/util/AssetUtility.h"
#include "support/ContentDir.h"

namespace {

using QZ::Hotfix::HFGameEntry;
using QZ::Hotfix::HFProcedureEntry;
using QZ::Hotfix::HFProcedureMain;
using QZ::Hotfix::HFProcedurePreload;
using QZ::Main::UpdateResourceEventArgs;
using QZ::Main::UpdateResourceEventType;

// The layer run headless by a host: the main layer's event hub and UI
// component exist; the host ticks the layer each frame.
class HotfixEntryTest : public Testing::HotfixUITest {
 protected:
  void SetUp() override {
    HotfixUITest::SetUp();
    events->Subscribe(UpdateResourceEventArgs::EventId(),
                      Framework::EventHandler(this, "step", [this](const void*, const Framework::GameEventArgs& e) {
                        const auto& step = static_cast<const UpdateResourceEventArgs&>(e);
                        if (step.EventType == UpdateResourceEventType::CloseLoading) ++closeLoading;
                        // Other steps may carry other user data, so only the finish step is
                        // searched for the callback.
                        if (step.EventType != UpdateResourceEventType::LoadResourceFinish) return;
                        // Matches only if the event holds exactly a std::function<void()>.
                        // Anything else leaves the member empty, and the test then fails where it
                        // is needed.
                        if (const auto* callback = std::any_cast<std::function<void()>>(&step.UserData)) {
                          // Copied, because the test calls it later, when the event has long been
                          // handled.
                          onLoadResourceFinish = *callback;
                        }
                      }));
  }

  const std::type_info& Current() const {
    // typeid gives the type of the actual procedure only through a reference to the object; on a
    // pointer it would name the base class. A current procedure must exist.
    const auto& procedure = *HFGameEntry::Procedure().CurrentProcedure();
    return typeid(procedure);
  }
  // Ticks the engine and the layer together for at most `frames` frames.
  void RunLayer(int frames, const std::function<bool()>& until) {
    // The condition is tested before each frame, so nothing runs if it already holds. Running out
    // of frames is not an error here, and callers check the outcome again.
    for (int i = 0; i < frames && !until(); ++i) {
      Step();
      HFGameEntry::Update(static_cast<float>(kFrame), static_cast<float>(kFrame));
    }
  }

  std::function<void()> onLoadResourceFinish;
  int closeLoading = 0;
};

TEST_F(HotfixEntryTest, StartsThroughEntryAndPreloadIntoMain) {
  HFGameEntry::Start();
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "热更新层启动!"), 1);
  EXPECT_EQ(Current(), typeid(HFProcedureEntry));
  EXPECT_EQ(Engine::Application::targetFrameRate(), 40);
  // Half a second of the machine's time, then one more update, before preloading.
  HFGameEntry::Update(0.25f, 0.25f);
  HFGameEntry::Update(0.25f, 0.25f);
  EXPECT_EQ(Current(), typeid(HFProcedureEntry));
  HFGameEntry::Update(0.0f, 0.0f);
  EXPECT_EQ(Current(), typeid(HFProcedurePreload));

  // 300 frames are an upper limit for loading, and the run ends as soon as the main procedure is
  // entered.
  RunLayer(300, [&] { return Current() == typeid(HFProcedureMain); });
  ASSERT_EQ(Current(), typeid(HFProcedureMain));
  EXPECT_TRUE(HFGameEntry::DataTable().HasDataTable<QZ::Hotfix::HFUIFormInfo>());
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "Load material 'GrayImage' OK."), 1);

  // The main layer's start-up receives the finish step with the layer's callback.
  RunLayer(5, [&] { return static_cast<bool>(onLoadResourceFinish); });
  ASSERT_TRUE(onLoadResourceFinish);
  // The test plays the main layer's part and runs the callback; the home form is checked only
  // after that.
  onLoadResourceFinish();
  // The layer's home form, from the layer's own form table: not the main
  // layer's form of the same id in the shared table.
  RunLayer(10, [&] { return ui->GetAllLoadingUIFormSerialIds().empty(); });
  RunLayer(2, [] { return false; });
  const std::vector<Framework::UIForm*> open = ui->GetAllLoadedUIForms();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]->UIFormAssetName(), "Assets/GameMain/QResources/UI/Hotfix/Prefabs/HomeForm.prefab.json");
  // The form is reached in two steps: the engine side holds a host, and the host holds the layer's
  // form object.
  const auto* host = dynamic_cast<QZ::Hotfix::HFUGuiFormHost*>(open[0]->Logic());
  ASSERT_NE(host, nullptr);
  EXPECT_NE(dynamic_cast<QZ::Hotfix::HomeForm*>(host->HotfixForm()), nullptr);
  EXPECT_EQ(closeLoading, 1);

  HFGameEntry::Shutdown();
  // No state machine may be left over, the one of the procedures included.
  EXPECT_EQ(HFGameEntry::Fsm().Count(), 0);
}

TEST_F(HotfixEntryTest, AFailedTableOrMaterialEndsThePreloadWithItsError) {
  namespace fs = std::filesystem;
  const std::string material = QZ::AssetUtility::GetUIMaterialAsset("GrayImage", "UI");
  struct Case {
    const char* what;
    fs::path missing;  // left out of the resource root; empty: no resource component at all
    std::string error;
    int times;  // once per failed table
  };
  // The last case has no resource component, so every table fails and the error comes five times,
  // once for each table requested.
  const std::vector<Case> cases = {
      {"a table", fs::path("DataTables") / "Txt" / "SoundInfo.txt", "Preload stopped: a data table failed to load.", 1},
      {"the material", fs::path("UI") / "Material" / "GrayImage.mat.json",
       "Can not load material '" + material + "' from '" + material + "' with error message 'Asset '" + material +
           "' does not exist.'.",
       1},
      {"no resource component", {}, "Preload stopped: a data table failed to load.", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logs->Clear();
    // Each case works on its own copy, so that removing a file touches neither the shared content
    // nor the next case.
    const fs::path root = dataDir->path() / ("content " + std::string(c.what));
    fs::copy(Testing::ContentDir(), root, fs::copy_options::recursive);
    if (c.missing.empty()) {
      // Not set back within the loop, so this case has to stay the last.
      QZ::GameEntryBase::SetResource(nullptr);
    } else {
      fs::remove(root / c.missing);
    }
    Engine::Application::SetContentPath(root.string());
    // Assets kept from an earlier case would hide the missing file, so they are dropped once the
    // new path is set.
    Engine::AssetDatabase::UnloadAll();

    HFGameEntry::Start();
    // Fetched again for each case, since each one starts the layer anew.
    const auto* preload = HFGameEntry::Procedure().GetProcedure<HFProcedurePreload>();
    RunLayer(300, [&] { return Current() != typeid(HFProcedureEntry) && preload->HasFailed(); });
    EXPECT_EQ(Current(), typeid(HFProcedurePreload));
    EXPECT_TRUE(preload->HasFailed());
    EXPECT_EQ(logs->Count(Engine::LogType::Error, c.error), c.times);
    // Thirty more frames show that a failed preload stays where it is and does not move on late.
    RunLayer(30, [] { return false; });
    EXPECT_EQ(Current(), typeid(HFProcedurePreload));
    // Ends the layer before the next case starts it again.
    HFGameEntry::Shutdown();
  }
}

}  // namespace

namespace {

using QZ::Hotfix::HFProcedureChangeScene;

// The change-scene procedure entered by a host, over scene templates of a
// resource root of the test's own.
class HotfixChangeSceneTest : public HotfixEntryTest {
 protected:
  void SetUp() override {
    HotfixEntryTest::SetUp();
    const std::filesystem::path root = dataDir->path() / "scenes";
    std::filesystem::create_directories(root / "Scenes");
    // Each file holds a scene of that name with one root object, for example Test with TestRoot.
    for (const char* name : {"Test", "Other"}) {
      std::ofstream(root / "Scenes" / (std::string(name) + ".scene.json"))
          << R"({"name": ")" << name << R"(", "roots": [{"name": ")" << name << R"(Root"}]})";
    }
    // The path has to be set before scenes are loaded; they are looked up below it.
    Engine::Application::SetContentPath(root.string());
    scenes = Framework::FrameworkEntry::AddComponent<Framework::SceneComponent>();
    QZ::GameEntryBase::SetScene(scenes);
    HFGameEntry::Start();
    ASSERT_TRUE(HFGameEntry::DataTable().CreateDataTable<QZ::Hotfix::HFSceneInfo>()->ParseData(
        std::string_view("\t1\t\tTest\t0\n\t2\t\tOther\t0\n")));
  }
  void Enter(int nextSceneId) {
    QZ::Hotfix::Fsm* fsm = HFGameEntry::Procedure().ProcedureFsm();
    // The id is stored before the state changes, because the procedure needs it as soon as it is
    // entered.
    fsm->SetData<int>("NextSceneId", nextSceneId);
    fsm->ChangeState(QZ::Hotfix::Fsm::CheckedType<HFProcedureChangeScene>());
  }
  std::vector<std::string> Loaded() const { return scenes->GetLoadedSceneAssetNames(); }

  Framework::SceneComponent* scenes = nullptr;
};

TEST_F(HotfixChangeSceneTest, TheTestSceneReplacesTheLoadedScenesAndLeadsToMain) {
  // Loads another scene first, so that there is something to replace.
  scenes->LoadScene(QZ::AssetUtility::GetSceneAsset("Other"));
  RunLayer(10, [&] { return !Loaded().empty(); });
  ASSERT_EQ(Loaded().size(), 1u);

  Enter(1);
  EXPECT_EQ(Current(), typeid(HFProcedureChangeScene));
  RunLayer(20, [&] { return Current() == typeid(HFProcedureMain); });
  EXPECT_EQ(Current(), typeid(HFProcedureMain));
  // The list must hold the new scene alone, which also proves that the old one was unloaded.
  EXPECT_EQ(Loaded(), std::vector<std::string>{QZ::AssetUtility::GetSceneAsset("Test")});
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "Load scene '" + QZ::AssetUtility::GetSceneAsset("Test") + "' OK."), 1);
}

TEST_F(HotfixChangeSceneTest, AnotherSceneLoadsAndStaysAndOneWithoutARowIsOnlyWarned) {
  Enter(2);
  RunLayer(20, [&] { return !Loaded().empty(); });
  // Gives the procedure time to leave after the scene has loaded; it must not.
  RunLayer(5, [] { return false; });
  EXPECT_EQ(Loaded(), std::vector<std::string>{QZ::AssetUtility::GetSceneAsset("Other")});
  EXPECT_EQ(Current(), typeid(HFProcedureChangeScene));

  // Entered again from the same procedure. The warning is expected before any frame has run, so
  // the row is looked up on entering.
  Enter(9);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Can not load scene '9' from data table."), 1);
  RunLayer(5, [] { return false; });
  EXPECT_EQ(Current(), typeid(HFProcedureChangeScene));
  EXPECT_TRUE(Loaded().empty());  // what was loaded is unloaded all the same
}

}  // namespace
