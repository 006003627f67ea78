/*
 * Builds a small object tree around a GameEntry component, lets it run for some frames and checks
 * what it published. The static getters, a data node value and the target frame rate are read
 * after its first step; other tests follow its per-second counter and the time it records at quit.
 * Framework components are registered before the entry starts, since its start is what fills the
 * getters.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/datanode/DataNodeComponent.h"
#include "game/startup/BuiltinDataComponent.h"
#include "game/startup/BuiltinDataComponentGame.h"
#include "game/startup/GameEntry.h"
#include "runtime/RuntimeTest.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/store/QZDictionaryData.h"

namespace {

using QZ::Main::GameEntry;

class GameEntryTest : public Testing::RuntimeTest {
 protected:
  // The entry is added last, so its start finds the "UI Form Instances" canvas scaler already in
  // the tree. The step is what runs that start.
  GameEntry* StartEntry() {
    Engine::GameObject* builtin = Engine::GameObject::Create("Builtin");
    Engine::GameObject* ui = Engine::GameObject::Create("UI", builtin->transform());
    Engine::GameObject* forms = Engine::GameObject::CreateUI("UI Form Instances", ui->transform());
    forms->AddComponent<Engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    GameEntry* entry = builtin->AddComponent<GameEntry>();
    Step();
    return entry;
  }
};

TEST_F(GameEntryTest, StartFillsTheRegistryWithTheFrameworkAndGameComponents) {
  auto* settings = AddSettings();
  auto* dataNode = Framework::FrameworkEntry::AddComponent<Framework::DataNodeComponent>();
  auto* platform = Framework::FrameworkEntry::AddComponent<QZ::PlatformComponentBase>();
  auto* builtinGame = Framework::FrameworkEntry::AddComponent<QZ::Main::BuiltinDataComponentGame>();
  auto* builtin = Framework::FrameworkEntry::AddComponent<QZ::Main::BuiltinDataComponent>();
  StartEntry();
  EXPECT_EQ(GameEntry::Setting(), settings);
  EXPECT_EQ(GameEntry::DataNode(), dataNode);
  EXPECT_EQ(GameEntry::Platform(), platform);
  EXPECT_EQ(GameEntry::BuiltinDataGame(), builtinGame);
  EXPECT_EQ(GameEntry::BuiltinData(), builtin);
  // No sound component was added, so the getter answers null.
  EXPECT_EQ(GameEntry::Sound(), nullptr);
  ASSERT_NE(GameEntry::CanvasScaler(), nullptr);
  EXPECT_FLOAT_EQ(GameEntry::OriginalMatchWidthOrHeight(), 0.5f);
  EXPECT_EQ(dataNode->GetData<bool>("play.needOffLine"), true);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
}

TEST_F(GameEntryTest, CounterRunsToSixtyThenBackToZeroOncePerSecond) {
  GameEntry* entry = StartEntry();
  EXPECT_FLOAT_EQ(entry->CurrentOLTime(), 1.0f);  // first step at once
  RunFor(2.0);
  // One count at the start plus two in the 2 s give 3.
  EXPECT_FLOAT_EQ(entry->CurrentOLTime(), 3.0f);
  while (entry->CurrentOLTime() < 60.0f) entry->TimeRepeat();
  // Sixty is a value of its own: the loop stops on it, and the next call gives 0, not 1.
  entry->TimeRepeat();
  EXPECT_FLOAT_EQ(entry->CurrentOLTime(), 0.0f);
}

TEST_F(GameEntryTest, QuitRecordsTheGameClockTimeWithMilliseconds) {
  AddSettings();
  StartEntry();
  QZ::QZDictionaryData::Instance().SetValue("OffLineData", "earlier");
  Engine::Application::NotifyQuit();
  const std::string recorded = QZ::QZDictionaryData::Instance().GetValue("OffLineData", "");
  // regex_match needs the whole string to fit, so the "earlier" value must have been replaced, not
  // added to.
  EXPECT_TRUE(std::regex_match(recorded, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \d{3})"))) << recorded;
}

}  // namespace
