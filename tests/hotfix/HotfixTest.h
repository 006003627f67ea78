#pragma once

#include "framework/base/FrameworkEntry.h"
#include "framework/resource/ResourceComponent.h"
#include "hotfix/entry/HFGameEntry.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/RuntimeTest.h"

namespace Testing {

// The main layer's components the hot-update layer reaches (settings,
// resources over the build's resource root, configuration reading text
// tables), with the layer's modules made fresh per test.
class HotfixTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    QZ::GameEntryBase::SetSetting(AddSettings());
    resource = Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>();
    QZ::GameEntryBase::SetResource(resource);
    config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
    config->LoadType = QZ::QZLoadType::Text;
    config->mCustomDic.Set("ShowAllLog", QZ::QZGroup(QZ::QZGroup::DataType::Bool, "ShowAllLog", true, ""));
    QZ::GameEntryBase::SetQZConfig(config);
  }
  void TearDown() override {
    if (QZ::Hotfix::HFGameEntry::IsStarted()) QZ::Hotfix::HFGameEntry::Shutdown();
    QZ::GameEntryBase::SetQZConfig(nullptr);
    QZ::GameEntryBase::Init();
    RuntimeTest::TearDown();
  }

  Framework::ResourceComponent* resource = nullptr;
  QZ::QZConfigComponent* config = nullptr;
};

}  // namespace Testing
