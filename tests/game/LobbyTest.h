#pragma once

#include <string>

#include "MatchScreenTest.h"
#include "engine/scene/Transform.h"
#include "game/economy/AssetManager.h"
#include "game/platform/PlatformComponent.h"
#include "game/startup/ui/UIExtension.h"

namespace Testing {

// The lobby's forms from their shipped templates over the game's managers
// and the platform component; the fixtures below choose the host and the
// strategy, then load the ledger's caches as at login.
class LobbyTest : public MatchScreenTest {
 protected:
  void SetUp() override {
    MatchScreenTest::SetUp();
    platform = Framework::FrameworkEntry::AddComponent<QZ::Main::PlatformComponent>();
    QZ::GameEntryBase::SetPlatform(platform);
  }

  // The strategy, balances and mission counts of the reward platform.
  void LoadCaches() {
    QZ::Main::AssetManager& assets = QZ::Main::AssetManager::Instance();
    int answers = 0;
    assets.GetStrategyConfig(true, [&](bool ok, const QZ::Main::QZStrategyConfigData&) { answers += ok; });
    assets.QueryAssetMissionProgress(true, [&](bool ok, const QZ::Main::QZNormalMissionsProgressData&) { answers += ok; });
    assets.UpdateAssetsInfo(true, [&](bool ok, const QZ::Main::QZNormalAssetsInfoData&) { answers += ok; });
    RunFor(0.3);
    ASSERT_EQ(answers, 3);
  }

  bool IsOpen(QZ::Main::UIFormId id) const { return QZ::Main::UIExtension::HasUIForm(ui, id); }
  static bool Shown(const Engine::Component& form, const std::string& path) {
    Engine::Transform* at = form.transform()->Find(path);
    return at && at->gameObject()->activeInHierarchy();
  }

  QZ::Main::PlatformComponent* platform = nullptr;
};

}  // namespace Testing
