#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "game/economy/AssetManager.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/ui/UiManager.h"
#include "MatchScreenTest.h"

namespace Testing {

// The lobby's dialogs from their shipped templates over the game's managers,
// with the local reward platform answering every claim (the desktop host)
// and its strategy, balances and mission counts loaded as at login.
class LobbyScreenTest : public MatchScreenTest {
 protected:
  void SetUp() override {
    MatchScreenTest::SetUp();
    LocalAccount();
  }

  template <class T>
  T* OpenForm(QZ::Main::UIFormId id, std::any userData = {}) {
    QZ::Main::UiManager::Instance().OpenUIForm(id, std::move(userData));
    Step(3);
    return dynamic_cast<T*>(QZ::Main::UIExtension::GetUIForm(ui, id));
  }
  static float Fill(const Engine::Component& form, const std::string& path) {
    Engine::Transform* at = form.transform()->Find(path);
    auto* image = at ? at->gameObject()->GetComponent<Engine::Image>() : nullptr;
    return image ? image->fillAmount() : -1.0f;
  }
  // Claims a mission's reward on the local account, as a match reward does.
  static void Claim(const std::string& mission, double amount) {
    QZ::Main::AssetManager& assets = QZ::Main::AssetManager::Instance();
    auto record = assets.GetAssetFormData(mission, "Test", "", true, QZ::Main::AssetReceiveType::RefreshAsset,
                                          static_cast<int>(QZ::Main::UIFormId::AssetReceiveForm));
    ASSERT_TRUE(record.has_value()) << mission;
    record->prizeAmount = amount;
    assets.ReceiveAsset(*record, assets.AssetRequstId(), nullptr);
  }
  static int TimesDone(const std::string& mission) {
    return QZ::Main::AssetManager::Instance().GetAssetMissionTimesDone(mission, true);
  }
};

}  // namespace Testing
