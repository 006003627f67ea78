#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/startup/UpdateResourceEventArgs.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/procedure/HFProcedures.h"
#include "hotfix/ui/UIExtension.h"
#include "HotfixTest.h"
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
class HotfixEntryTest : public Testing::HotfixTest {
 protected:
  void SetUp() override {
    HotfixTest::SetUp();
    events = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    QZ::GameEntryBase::SetEvent(events);
    ui = Framework::FrameworkEntry::AddComponent<Framework::UIComponent>();
    ui->AddUIGroup("Default");
    QZ::GameEntryBase::SetUI(ui);
    events->Subscribe(UpdateResourceEventArgs::EventId(),
                      Framework::EventHandler(this, "step", [this](const void*, const Framework::GameEventArgs& e) {
                        const auto& step = static_cast<const UpdateResourceEventArgs&>(e);
                        if (step.EventType != UpdateResourceEventType::LoadResourceFinish) return;
                        if (const auto* callback = std::any_cast<std::function<void()>>(&step.UserData)) {
                          onLoadResourceFinish = *callback;
                        }
                      }));
  }

  const std::type_info& Current() const {
    const auto& procedure = *HFGameEntry::Procedure().CurrentProcedure();
    return typeid(procedure);
  }
  // Ticks the engine and the layer together for at most `frames` frames.
  void RunLayer(int frames, const std::function<bool()>& until) {
    for (int i = 0; i < frames && !until(); ++i) {
      Step();
      HFGameEntry::Update(static_cast<float>(kFrame), static_cast<float>(kFrame));
    }
  }

  Framework::EventComponent* events = nullptr;
  Framework::UIComponent* ui = nullptr;
  std::function<void()> onLoadResourceFinish;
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

  RunLayer(300, [&] { return Current() == typeid(HFProcedureMain); });
  ASSERT_EQ(Current(), typeid(HFProcedureMain));
  EXPECT_TRUE(HFGameEntry::DataTable().HasDataTable<QZ::Hotfix::HFUIFormInfo>());
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "Load material 'GrayImage' OK."), 1);

  // The main layer's start-up receives the finish step with the layer's callback.
  RunLayer(5, [&] { return static_cast<bool>(onLoadResourceFinish); });
  ASSERT_TRUE(onLoadResourceFinish);
  onLoadResourceFinish();
  // Id 10000 is the main layer's own form in the shared table: the layer
  // does not take that row for its home form, so no main-layer form opens.
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Can not load UI form '10000' from data table."), 1);
  EXPECT_EQ(QZ::Hotfix::UIExtension::GetUIFormInfo(10000), nullptr);
  EXPECT_NE(HFGameEntry::DataTable().GetDataTable<QZ::Hotfix::HFUIFormInfo>()->GetDataRow(10000), nullptr);
  EXPECT_TRUE(ui->GetAllLoadedUIForms().empty());

  HFGameEntry::Shutdown();
  EXPECT_EQ(HFGameEntry::Fsm().Count(), 0);
}

TEST_F(HotfixEntryTest, AFailedTableEndsThePreloadWithAnError) {
  // A resource root without the sound table.
  namespace fs = std::filesystem;
  const fs::path root = dataDir->path() / "content";
  fs::copy(Testing::ContentDir(), root, fs::copy_options::recursive);
  fs::remove(root / "DataTables" / "Txt" / "SoundInfo.txt");
  Engine::Application::SetContentPath(root.string());

  HFGameEntry::Start();
  RunLayer(300, [&] { return Current() != typeid(HFProcedureEntry) &&
                             HFGameEntry::Procedure().GetProcedure<HFProcedurePreload>()->HasFailed(); });
  EXPECT_EQ(Current(), typeid(HFProcedurePreload));
  EXPECT_TRUE(HFGameEntry::Procedure().GetProcedure<HFProcedurePreload>()->HasFailed());
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "Preload stopped: a data table failed to load."), 1);
  RunLayer(30, [] { return false; });
  EXPECT_EQ(Current(), typeid(HFProcedurePreload));
}

}  // namespace
