#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "game/economy/AssetManager.h"
#include "game/platform/LocalSDKManger.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/QZSDKLogicManager.h"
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
    platform = Framework::FrameworkEntry::AddComponent<QZ::Main::PlatformComponent>();
    QZ::GameEntryBase::SetPlatform(platform);
    QZ::Main::LocalSDKManger::Instance().Init();
    QZ::Main::QZSDKLogicManager::Instance().ChangerStrategyId(3, true);  // USA, the default country
    QZ::Main::AssetManager& assets = QZ::Main::AssetManager::Instance();
    int loaded = 0;
    assets.GetStrategyConfig(true, [&](bool ok, const QZ::Main::QZStrategyConfigData&) { loaded += ok; });
    assets.QueryAssetMissionProgress(true, [&](bool ok, const QZ::Main::QZNormalMissionsProgressData&) { loaded += ok; });
    assets.UpdateAssetsInfo(true, [&](bool ok, const QZ::Main::QZNormalAssetsInfoData&) { loaded += ok; });
    RunFor(0.3);
    ASSERT_EQ(loaded, 3);
  }

  template <class T>
  T* OpenForm(QZ::Main::UIFormId id, std::any userData = {}) {
    QZ::Main::UiManager::Instance().OpenUIForm(id, std::move(userData));
    Step(3);
    return dynamic_cast<T*>(QZ::Main::UIExtension::GetUIForm(ui, id));
  }
  bool IsOpen(QZ::Main::UIFormId id) const { return QZ::Main::UIExtension::HasUIForm(ui, id); }
  static bool Shown(const Engine::Component& form, const std::string& path) {
    Engine::Transform* at = form.transform()->Find(path);
    return at && at->gameObject()->activeInHierarchy();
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

  QZ::Main::PlatformComponent* platform = nullptr;
};

}  // namespace Testing
