#pragma once

#include <memory>
#include <string>

#include "MatchScreenTest.h"
#include "PlatformBridgeTest.h"
#include "engine/scene/Transform.h"
#include "game/economy/AssetManager.h"
#include "game/platform/LocalSDKManger.h"
#include "game/platform/PlatformComponent.h"
#include "game/startup/ui/UIExtension.h"
#include "game/startup/ui/UiManager.h"

namespace Testing {

// The game's dialogs from their shipped templates over the shipped tables,
// with the local reward platform answering every claim (the desktop host)
// and the ledger's caches loaded as at login. UI change events are counted
// by type as they are delivered.
class LobbyDialogTest : public MatchScreenTest {
 protected:
  void SetUp() override {
    MatchScreenTest::SetUp();
    platform = Framework::FrameworkEntry::AddComponent<QZ::Main::PlatformComponent>();
    QZ::GameEntryBase::SetPlatform(platform);
    platform->SetPlatform(std::make_unique<FakeHost>());
    QZ::Main::LocalSDKManger::Instance().Init();
    QZ::Main::LocalSDKManger::Instance().CustomMethod(
        R"({"executeName": "changerStrategyId", "callBackName": "strategy", "strategyId": "1"})",
        [](const std::string&) {});
    events->Subscribe(QZ::Main::UIChangeEventArgs::EventId(), Framework::EventHandler(this, &LobbyDialogTest::OnUIChange));
    LoadCaches();
  }

  void LoadCaches() {
    auto& assets = QZ::Main::AssetManager::Instance();
    int answers = 0;
    assets.GetStrategyConfig(true, [&](bool ok, const QZ::Main::QZStrategyConfigData&) { answers += ok; });
    assets.QueryAssetMissionProgress(true, [&](bool ok, const QZ::Main::QZNormalMissionsProgressData&) { answers += ok; });
    assets.UpdateAssetsInfo(true, [&](bool ok, const QZ::Main::QZNormalAssetsInfoData&) { answers += ok; });
    RunFor(0.3);
    ASSERT_EQ(answers, 3);
  }

  void OnUIChange(const void*, const Framework::GameEventArgs& e) {
    ++heard[static_cast<int>(static_cast<const QZ::Main::UIChangeEventArgs&>(e).EventType)];
  }
  int Heard(QZ::Main::UIChangeEventType type) const {
    const auto it = heard.find(static_cast<int>(type));
    return it == heard.end() ? 0 : it->second;
  }

  template <class T>
  T* OpenForm(QZ::Main::UIFormId id, std::any data = {}) {
    QZ::Main::UiManager::Instance().OpenUIForm(id, std::move(data), QZ::Main::UiFormOpenType::Immediately);
    Step(3);
    return dynamic_cast<T*>(QZ::Main::UIExtension::GetUIForm(ui, id));
  }
  template <class T>
  T* GetForm(QZ::Main::UIFormId id) const {
    return dynamic_cast<T*>(QZ::Main::UIExtension::GetUIForm(ui, id));
  }
  bool IsOpen(QZ::Main::UIFormId id) const { return QZ::Main::UIExtension::HasUIForm(ui, id); }
  static bool Shown(const Engine::Component& form, const std::string& path) {
    Engine::Transform* at = form.transform()->Find(path);
    return at && at->gameObject()->activeInHierarchy();
  }

  QZ::Main::PlatformComponent* platform = nullptr;
  std::map<int, int> heard;
};

}  // namespace Testing
