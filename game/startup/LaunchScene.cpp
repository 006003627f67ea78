/*
 * Builds the program's start state in one pass: it loads the configuration and the launch scene,
 * registers the framework's and the game's components, sets up sound and form groups and hands
 * over the procedures. Load must keep its order, since the resource mode comes from the
 * configuration and the form root from the scene. It returns false with a reason in `error` if
 * either asset cannot be read, before the framework's components are added. Starting the procedure
 * chain is left to GameEntry::Start, which first fills its registry.
 */
#include "game/startup/LaunchScene.h"

#include <memory>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/datanode/DataNodeComponent.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/download/DownloadComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "game/RegisterGameComponents.h"
#include "game/platform/PlatformComponent.h"
#include "game/startup/BuiltinDataComponent.h"
#include "game/startup/BuiltinDataComponentGame.h"
#include "game/startup/localization/XmlLocalizationHelper.h"
#include "game/startup/procedure/ProcedureChangeScene.h"
#include "game/startup/procedure/ProcedureCheckVersion.h"
#include "game/startup/procedure/ProcedureInGame.h"
#include "game/startup/procedure/ProcedureLaunch.h"
#include "game/startup/procedure/ProcedureMain.h"
#include "game/startup/procedure/ProcedurePreload.h"
#include "game/startup/procedure/ProcedureSDKInit.h"
#include "game/startup/procedure/ProcedureSplash.h"
#include "game/startup/procedure/ProcedureUpdateResource.h"
#include "game/startup/ui/UGuiGroupHelper.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/core/EngineRun.h"
#include "runtime/store/DefaultSettingHelper.h"

namespace QZ::Main {

namespace {

// The forms are laid out on the 1080 x 1920 reference canvas. The scaler of
// the form root fits the whole canvas into the screen: it matches the width
// on screens as narrow as the reference or narrower, the height on wider ones.
void FitFormsToScreen(Framework::UIComponent& ui) {
  Engine::Transform* root = ui.InstanceRoot();
  Engine::CanvasScaler* scaler = root ? root->gameObject()->GetComponent<Engine::CanvasScaler>() : nullptr;
  if (scaler == nullptr) return;
  scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Engine::Vector2(1080.0f, 1920.0f);
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  // The reference ratio is 1080 / 1920 = 0.5625. A 1536 x 2048 screen has 0.75 and matches the
  // height (1), a 1080 x 2400 one has 0.45 and matches the width (0). Testing the height first
  // avoids a division by zero; such a screen counts as not wider.
  const bool wider = height > 0.0f && width / height > scaler->referenceResolution.x / scaler->referenceResolution.y;
  scaler->matchWidthOrHeight = wider ? 1.0f : 0.0f;
  // Updates the canvases now, so that the new scale is in force before Load adds the form groups.
  Engine::Canvas::ForceUpdateCanvases();
}

using Framework::FrameworkEntry;

// Sound groups and their agents; form groups by depth, as the form table has
// them: the tutorial overlay ("Third") lies over the dialogs ("Top") it points into.
constexpr std::pair<const char*, int> kSoundGroups[] = {{"Music", 2}, {"Sound", 4}, {"UISound", 2}};
// The position is the depth given to AddUIGroup, 0 for "Default" up to 3 for "Third", so
// reordering the names changes what covers what.
constexpr const char* kUIGroups[] = {"Default", "Second", "Top", "Third"};

Framework::ResourceMode ConfiguredResourceMode(const QZConfigComponent& config) {
  const QZGroupDictionary& custom = config.mCustomDic;
  // The key is tested before it is read. Only the exact text "Updatable" selects that mode; a
  // missing key or another value means Package.
  if (custom.ContainsKey(LaunchScene::ResourceModeSetting) &&
      config.CustomStr(LaunchScene::ResourceModeSetting) == "Updatable") {
    return Framework::ResourceMode::Updatable;
  }
  return Framework::ResourceMode::Package;
}

std::vector<std::unique_ptr<Framework::ProcedureBase>> Procedures() {
  // The list is filled by push_back because a unique_ptr cannot be copied out of an initializer
  // list. Ownership passes to the procedure component.
  std::vector<std::unique_ptr<Framework::ProcedureBase>> list;
  list.push_back(std::make_unique<ProcedureLaunch>());
  list.push_back(std::make_unique<ProcedureSDKInit>());
  list.push_back(std::make_unique<ProcedureSplash>());
  list.push_back(std::make_unique<ProcedureCheckVersion>());
  list.push_back(std::make_unique<ProcedureUpdateResource>());
  list.push_back(std::make_unique<ProcedurePreload>());
  list.push_back(std::make_unique<ProcedureMain>());
  list.push_back(std::make_unique<ProcedureInGame>());
  list.push_back(std::make_unique<ProcedureChangeScene>());
  return list;
}

}  // namespace

bool LaunchScene::Load(std::string& error) {
  // The game's component types go into the registry before LoadScene builds objects from the scene
  // template.
  RegisterGameComponents(Engine::ComponentRegistry::Instance());
  auto* config = FrameworkEntry::AddComponent<QZConfigComponent>();
  // The configuration has to be read this early because ConfiguredResourceMode depends on it
  // further down.
  if (!config->LoadDefaultAsset()) {
    error = "the configuration asset cannot be read";
    return false;
  }
  const Engine::TemplateAsset* scene = Engine::AssetDatabase::LoadTemplate(SceneAsset);
  if (!scene) {
    error = std::string("the launch scene ") + SceneAsset + " cannot be read";
    return false;
  }
  Engine::TemplateBuilder::LoadScene(*scene);

  FrameworkEntry::AddComponent<Framework::BaseComponent>();
  auto* settings = FrameworkEntry::AddComponent<Framework::SettingComponent>();
  settings->SetHelper(std::make_unique<DefaultSettingHelper>());
  FrameworkEntry::AddComponent<Framework::DataNodeComponent>();
  FrameworkEntry::AddComponent<Framework::DataTableComponent>();
  FrameworkEntry::AddComponent<Framework::DownloadComponent>();
  FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
  FrameworkEntry::AddComponent<Framework::EntityComponent>();
  // The game fires its events whether or not a screen listens for them.
  FrameworkEntry::AddComponent<Framework::EventComponent>()->SetDefaultHandler(
      [](const void*, const Framework::GameEventArgs&) {});
  FrameworkEntry::AddComponent<Framework::FsmComponent>();
  FrameworkEntry::AddComponent<Framework::LocalizationComponent>()->SetLocalizationHelper(
      std::make_unique<XmlLocalizationHelper>());
  auto* resource = FrameworkEntry::AddComponent<Framework::ResourceComponent>();
  resource->SetResourceMode(ConfiguredResourceMode(*config));
  FrameworkEntry::AddComponent<Framework::SceneComponent>();
  auto* sound = FrameworkEntry::AddComponent<Framework::SoundComponent>();
  for (const auto& [name, agents] : kSoundGroups) sound->AddSoundGroup(name, agents);
  // The object comes from the scene loaded above; a missing one is passed on as a null root.
  Engine::GameObject* uiRoot = Engine::GameObject::Find("Builtin/UI");
  auto* ui = FrameworkEntry::AddComponent<Framework::UIComponent>(uiRoot ? uiRoot->transform() : nullptr);
  FitFormsToScreen(*ui);
  // The factory is set before the groups below are added, so that each of them can get a
  // UGuiGroupHelper.
  ui->SetUIGroupHelperFactory([](Engine::GameObject& root) { return root.AddComponent<UGuiGroupHelper>(); });
  for (int depth = 0; depth < static_cast<int>(std::size(kUIGroups)); ++depth) ui->AddUIGroup(kUIGroups[depth], depth);
  FrameworkEntry::AddComponent<Framework::WebRequestComponent>();
  FrameworkEntry::AddComponent<PlatformComponent>();
  FrameworkEntry::AddComponent<BuiltinDataComponentGame>();
  FrameworkEntry::AddComponent<BuiltinDataComponent>();
  // ProcedureLaunch is named as the entry procedure, so it has to be in the list; GameEntry::Start
  // starts the chain later if no procedure is current.
  FrameworkEntry::AddComponent<Framework::ProcedureComponent>()->Initialize<ProcedureLaunch>(Procedures());
  // Once the framework has shut down nothing may reach its components; a
  // shutdown to quit ends the program. The handler belongs to this run.
  static const bool registered = [] {
    // The static makes this registration happen once however often Load runs; each new engine run
    // then drops the handler of the run before.
    OnNewEngineRun([] { FrameworkEntry::SetShutdownHandler(nullptr); });
    return true;
  }();
  (void)registered;
  FrameworkEntry::SetShutdownHandler([](Framework::ShutdownType type) {
    // The registry is cleared for every shutdown type, so that its getters stop handing out
    // components that are gone; Quit alone also ends the program.
    GameEntryBase::Clear();
    if (type == Framework::ShutdownType::Quit) Engine::Application::Quit();
  });
  return true;
}

}  // namespace QZ::Main
