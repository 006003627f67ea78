#pragma once

#include <map>
#include <memory>
#include <string>

#include "MatchScreenTest.h"
#include "PlatformBridgeTest.h"
#include "game/platform/LocalSDKManger.h"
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
    AddPlatform();
    platform->SetPlatform(std::make_unique<FakeHost>());
    QZ::Main::LocalSDKManger::Instance().Init();
    QZ::Main::LocalSDKManger::Instance().CustomMethod(
        R"({"executeName": "changerStrategyId", "callBackName": "strategy", "strategyId": "1"})",
        [](const std::string&) {});
    events->Subscribe(QZ::Main::UIChangeEventArgs::EventId(), Framework::EventHandler(this, &LobbyDialogTest::OnUIChange));
    LoadCaches();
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

  std::map<int, int> heard;
};

}  // namespace Testing
