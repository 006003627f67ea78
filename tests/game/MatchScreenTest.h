#pragma once

#include <memory>
#include <string>

#include "engine/events/EventTrigger.h"
#include "engine/events/PointerEventData.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/RegisterGameComponents.h"
#include "game/match/ChessLogic.h"
#include "game/match/EmojiManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/PlayerManager.h"
#include "game/match/ShowEntityExtension.h"
#include "game/match/ui/GameForm.h"
#include "game/match/ui/GameFormHost.h"
#include "game/economy/AssetManager.h"
#include "game/platform/LocalSDKManger.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/startup/ui/UGuiGroupHelper.h"
#include "game/startup/ui/UIExtension.h"
#include "FormTaps.h"
#include "FormTest.h"

namespace Testing {

// The match screens over the game's managers, the shipped tables and the
// real templates of the resource root: the event hub, resources, the
// entity group of the board and pieces, the UI groups and a main camera
// that shows the board as the game does (100 pixels per unit on the
// 1080 x 1920 screen). Matches are driven through the screens' own buttons
// and the board's touch area.
class MatchScreenTest : public ManagerTest {
 protected:
  static constexpr float kCameraHalfHeight = 9.6f;

  void SetUp() override {
    ManagerTest::SetUp();
    ShippedTables();
    events = AddGameFramework();
    entities = Framework::FrameworkEntry::AddComponent<Framework::EntityComponent>();
    QZ::GameEntryBase::SetEntity(entities);
    ASSERT_TRUE(entities->AddEntityGroup(QZ::Main::ShowEntityExtension::GroupName, 60.0f, 16, 60.0f, 0));
    Engine::Transform* uiRoot = nullptr;
    if (scaledCanvas) {
      Engine::GameObject* canvas = Engine::GameObject::CreateUI("UI");
      canvas->AddComponent<Engine::Canvas>();
      Engine::CanvasScaler* scaler = canvas->AddComponent<Engine::CanvasScaler>();
      scaler->referenceResolution = Engine::Vector2(1080, 1920);
      scaler->matchWidthOrHeight = 0.5f;
      uiRoot = canvas->transform();
    }
    ui = AddGameUI(uiRoot);

    // The English texts of the shipped dictionary.
    ASSERT_TRUE(LoadShippedDictionary(*AddGameLocalization(), Framework::Language::English));

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Engine::Camera>();
    camera->tag = Engine::Camera::kMainTag;
    camera->orthographicSize = kCameraHalfHeight;

    host = std::make_shared<QZ::Main::GameFormHost>(QZ::Main::GameManager::Instance(), *entities);
    QZ::Main::GameManager::Instance().SetHost(host);
  }
  void TearDown() override {
    QZ::Main::GameManager::ReleaseInstance();
    QZ::Main::EmojiManager::ReleaseInstance();
    host.reset();
    ManagerTest::TearDown();
  }

  // A player who has played before: the tutorial is done.
  static void Veteran() {
    QZ::Main::GameDataManager::Instance().CompleteGameGuide();
    QZ::Main::GameDataManager::Instance().AddGamePlay(2, QZ::Main::GameMode::Local, 2);
  }

  // The local account of the desktop with the ledger's caches filled through
  // its own calls (USA strategy).
  void LocalAccount() {
    AddPlatform();
    QZ::Main::LocalSDKManger::Instance().Init();
    QZ::Main::QZSDKLogicManager::Instance().ChangerStrategyId(3, true);
    LoadCaches();
  }
  // The game's platform component, with no host behind it yet (the desktop).
  void AddPlatform() {
    platform = Framework::FrameworkEntry::AddComponent<QZ::Main::PlatformComponent>();
    QZ::GameEntryBase::SetPlatform(platform);
  }
  // The ledger's strategy, balances and mission counts, as at login.
  void LoadCaches() {
    QZ::Main::AssetManager& assets = QZ::Main::AssetManager::Instance();
    int loaded = 0;
    assets.GetStrategyConfig(true, [&](bool ok, const auto&) { loaded += ok; });
    assets.QueryAssetMissionProgress(true, [&](bool ok, const auto&) { loaded += ok; });
    assets.UpdateAssetsInfo(true, [&](bool ok, const auto&) { loaded += ok; });
    RunFor(0.3);
    ASSERT_EQ(loaded, 3);
  }

  QZ::Main::GameForm* Form() const { return QZ::Main::GameManager::Instance().GameForm.get(); }

  // Ticks until the match screen is open (at most two seconds).
  bool WaitForForm() {
    for (int frame = 0; frame < 120 && !Form(); ++frame) Step();
    return Form() != nullptr;
  }

  static Engine::PointerEventData Pointer(Engine::Vector2 screen) { return PointerAt(screen); }
  static bool TapIn(const Engine::Component& form, const std::string& path) { return TapButtonIn(form, path); }
  // A tap on a button of the open match screen.
  bool Tap(const std::string& path) { return Form() && TapIn(*Form(), path); }
  bool IsOpen(QZ::Main::UIFormId id) const { return QZ::Main::UIExtension::HasUIForm(ui, id); }
  // Whether the element at `path` of a form is there and shown.
  static bool Shown(const Engine::Component& form, const std::string& path) {
    Engine::Transform* at = form.transform()->Find(path);
    return at && at->gameObject()->activeInHierarchy();
  }
  // The text shown at `path` of a form.
  static std::string Text(const Engine::Component& form, const std::string& path) {
    Engine::Transform* at = form.transform()->Find(path);
    auto* text = at ? at->gameObject()->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // A tap on the board at the screen point over `world`.
  void TapBoard(Engine::Vector3 world) {
    auto* trigger = Form()->transform()->Find("Content/EventTrigger")->gameObject()->GetComponent<Engine::EventTrigger>();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    Engine::PointerEventData data = Pointer({screen.x, screen.y});
    trigger->OnPointerClick(data);
  }
  // A tap on the piece entity of the engine's piece `chess`.
  void TapChess(int chess) {
    QZ::Main::ChessLogic* piece = host->PieceEntity(chess);
    ASSERT_NE(piece, nullptr) << chess;
    TapBoard(piece->transform()->position());
  }

  // Set before SetUp: the forms go below a canvas scaled from the
  // 1080 x 1920 reference to the screen, as drawn.
  bool scaledCanvas = false;
  Framework::EventComponent* events = nullptr;
  Framework::EntityComponent* entities = nullptr;
  Framework::UIComponent* ui = nullptr;
  Engine::Camera* camera = nullptr;
  std::shared_ptr<QZ::Main::GameFormHost> host;
  QZ::Main::PlatformComponent* platform = nullptr;  // set by AddPlatform
};

}  // namespace Testing
