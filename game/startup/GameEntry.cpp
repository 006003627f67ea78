/*
 * Fills the component registry when the entry object starts, then drives the few things that run
 * for the whole session. Start looks up the framework's and the game's components first and only
 * then uses them, ending with the procedure chain; the timer and the application listeners it
 * creates are kept in members and taken back in OnDestroy. Refs holds the game's own pointers and
 * the analytics object behind the static getters. Atlas requests are answered through a separate
 * handler that picks the way to load from the atlas name.
 */
#include "game/startup/GameEntry.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/Camera.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/Log.h"
#include "framework/config/ConfigComponent.h"
#include "framework/datanode/DataNodeComponent.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/download/DownloadComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/network/NetworkComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "game/startup/BuiltinDataComponent.h"
#include "game/startup/BuiltinDataComponentGame.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/interp/InterpreterComponentBase.h"
#include "runtime/core/EngineRun.h"
#include "runtime/log/QZLogHelper.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/store/QZDictionaryData.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Main {

namespace {

constexpr int kTargetFrameRate = 60;

template <class T>
T* Find() {
  return Framework::FrameworkEntry::GetComponent<T>();
}

}  // namespace

// The reset hook is registered once per process, on first use, while each new engine run replaces
// the contents with an empty GameRefs, which also destroys the analytics object. The lambda
// reaches `refs` without a capture because it is static.
GameEntry::GameRefs& GameEntry::Refs() {
  static GameRefs refs;
  static const bool registered = [] {
    OnNewEngineRun([] { refs = GameRefs{}; });
    return true;
  }();
  (void)registered;
  return refs;
}

GameEntry::~GameEntry() = default;

void GameEntry::Start() {
  // The registry has to be filled first, because DataNode() and Procedure() below read from it.
  InitBuiltinComponents();
  InitCustomComponents();
  QZLogHelper::LogMessageReceived();
  // Called once by hand, so the counter stands at 1 right after start and the timer adds the next
  // step a second later.
  TimeRepeat();
  repeat_ = Engine::Timer::Repeat(1.0f, [this] { TimeRepeat(); }, this);
  if (Framework::DataNodeComponent* dataNode = DataNode()) dataNode->SetData<bool>("play.needOffLine", true);
  Engine::Application::SetTargetFrameRate(kTargetFrameRate);
  pauseListener_ = Engine::Application::AddPauseListener(&GameEntry::OnApplicationPause);
  quitListener_ = Engine::Application::AddQuitListener(&GameEntry::OnApplicationQuit);
  // The start-up chain begins once the registry is filled.
  Framework::ProcedureComponent* procedure = Procedure();
  // The chain is started only when it has been initialised and no procedure is current, so one
  // already running is not started again.
  if (procedure && procedure->IsInitialized() && !procedure->CurrentProcedure()) procedure->Start();
}

// The forms' atlases are named "<Module>_<Name>" and live under UI/<Module>/Atlas; the board's
// and the pieces' ("MapAtlas", "ChessAtlas") have no module and are built under Entity/Atlas.
Engine::SpriteAtlasManager::AtlasRequested GameEntry::AtlasRequestHandler() const {
  return [](const std::string& atlasName, Engine::SpriteAtlasManager::AtlasCallback answer) {
    // AtlasModule returns a name without a module unchanged, so a difference means a form's atlas,
    // which goes to UIUtils. "MapAtlas" falls through to the Entity/Atlas path.
    if (AssetUtility::AtlasModule(atlasName) != atlasName) {
      UIUtils::ReplaceAtlas(atlasName, std::move(answer));
      return;
    }
    Framework::ResourceComponent* resource = Resource();
    if (!resource) return;
    const std::string asset =
        std::string(AssetUtility::ResourceRoot) + "Entity/Atlas/" + atlasName + AssetUtility::AtlasExtension;
    Framework::LoadAssetCallbacks callbacks;
    // `answer` is copied, not moved, because both callbacks need it.
    callbacks.LoadAssetSuccessCallback = [answer](const std::string&, Engine::Object* loaded, float, const std::any&) {
      // An asset that is no sprite atlas is answered with null, as a failed load is.
      answer(dynamic_cast<Engine::SpriteAtlas*>(loaded));
    };
    callbacks.LoadAssetFailureCallback = [answer, atlasName, asset](const std::string&, Framework::LoadResourceStatus,
                                                                    const std::string& error, const std::any&) {
      Framework::Log::Error("Can not load Atlas '" + atlasName + "' from '" + asset + "' with error message '" +
                            error + "'.");
      answer(nullptr);
    };
    resource->LoadAsset(asset, callbacks);
  };
}

void GameEntry::OnDestroy() {
  // The timer's callback holds `this`, so it must be cancelled before the entry goes away.
  repeat_.Cancel();
  Engine::Application::RemoveListener(pauseListener_);
  Engine::Application::RemoveListener(quitListener_);
  GameEntryBase::OnDestroy();
}

void GameEntry::InitBuiltinComponents() {
  SetBase(Find<Framework::BaseComponent>());
  SetDataNode(Find<Framework::DataNodeComponent>());
  SetDataTable(Find<Framework::DataTableComponent>());
  SetDebugger(Find<Framework::DebuggerComponent>());
  SetDownload(Find<Framework::DownloadComponent>());
  SetEntity(Find<Framework::EntityComponent>());
  SetEvent(Find<Framework::EventComponent>());
  SetFsm(Find<Framework::FsmComponent>());
  SetLocalization(Find<Framework::LocalizationComponent>());
  SetNetwork(Find<Framework::NetworkComponent>());
  SetObjectPool(Find<Framework::ObjectPoolManager>());
  SetProcedure(Find<Framework::ProcedureComponent>());
  SetResource(Find<Framework::ResourceComponent>());
  SetScene(Find<Framework::SceneComponent>());
  SetSetting(Find<Framework::SettingComponent>());
  SetSound(Find<Framework::SoundComponent>());
  SetUI(Find<Framework::UIComponent>());
  SetWebRequest(Find<Framework::WebRequestComponent>());
  SetConfig(Find<Framework::ConfigComponent>());
}

void GameEntry::InitCustomComponents() {
  SetQZConfig(Find<QZConfigComponent>());
  SetPlatform(Find<PlatformComponentBase>());
  SetBuiltinDataGame(Find<BuiltinDataComponentGame>());
  SetBuiltinData(Find<BuiltinDataComponent>());
  // The camera and the scaler are found by their paths in the scene; renaming those objects leaves
  // the setters uncalled.
  if (Engine::GameObject* camera = Engine::GameObject::Find("Builtin/UI/UICamera")) {
    SetUICamera(camera->GetComponent<Engine::Camera>());
  }
  if (Engine::GameObject* forms = Engine::GameObject::Find("Builtin/UI/UI Form Instances")) {
    SetCanvasScaler(forms->GetComponent<Engine::CanvasScaler>());
  }
  if (Engine::CanvasScaler* scaler = CanvasScaler()) Refs().originalMatchWidthOrHeight = scaler->matchWidthOrHeight;
  SetMainCamera(Engine::Camera::main());
  SetInterpreter(Find<InterpreterComponentBase>());
  // Refs owns the facade, so a pointer got from Analytics() is good only until the facade is
  // replaced or a new run begins.
  Refs().analytics = AnalyticsBase::Create();
}

void GameEntry::TimeRepeat() {
  const float next = currentOLTime + 1.0f;
  // 60 itself is still reached: 59 gives 60, and only 61 exceeds the limit and returns to 0, a
  // cycle of 61 steps.
  currentOLTime = next > maxOLTime ? 0.0f : next;
}

void GameEntry::OnApplicationPause(bool paused) {
  Framework::SoundComponent* sound = Sound();
  if (!sound) return;
  if (paused) {
    sound->PauseAll();
  } else {
    sound->ResumeAll();
  }
}

void GameEntry::OnApplicationQuit() {
  // Reached only through the quit listener, so a quit after OnDestroy records nothing.
  QZDictionaryData::Instance().SetValue("OffLineData", QZTimeUtils::CurrentNetTime().ToString(true));
}

}  // namespace QZ::Main
