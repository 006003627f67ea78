#pragma once

#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/setting/SettingComponent.h"
#include "runtime/store/DefaultSettingHelper.h"
#include "support/EngineTest.h"

namespace Testing {

// An engine run with the data folder in the test's temporary folder and a
// settings component over the settings file.
class RuntimeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Application::SetPersistentDataPath(dataDir->path().string());
    Engine::Preferences::Reload();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Engine::Application::Reset();
    Engine::Preferences::Reload();
  }

  Framework::SettingComponent* AddSettings() {
    settings = Framework::FrameworkEntry::AddComponent<Framework::SettingComponent>();
    settings->SetHelper(std::make_unique<QZ::DefaultSettingHelper>());
    return settings;
  }

  Framework::SettingComponent* settings = nullptr;
};

}  // namespace Testing
