/*
 * Runs the layer's start-up and scene flow as states of one machine: the entry delay leads to the
 * preload, and the preload to the main procedure, which also follows a scene change when the scene
 * is registered for it. Results of the preload and of the scene change don't switch state
 * themselves; handlers and callbacks set flags for OnUpdate to act on. Handlers subscribed in
 * OnEnter are removed in OnLeave. Asset callbacks and the one given to the start-up hold a weak
 * pointer to m_Alive, so they do nothing once their procedure is destroyed.
 */
#include "hotfix/procedure/HFProcedures.h"

#include "engine/platform/Application.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/Log.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/LoadSceneDependencyAssetEventArgs.h"
#include "framework/scene/LoadSceneFailureEventArgs.h"
#include "framework/scene/LoadSceneSuccessEventArgs.h"
#include "framework/scene/LoadSceneUpdateEventArgs.h"
#include "framework/scene/SceneComponent.h"
#include "game/startup/UpdateResourceEventArgs.h"
#include "hotfix/datarow/DataTableExtension.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/entry/HFGameEntry.h"
#include "hotfix/event/HFNotification.h"
#include "hotfix/event/PreloadEventArgs.h"
#include "hotfix/fsm/Fsm.h"
#include "hotfix/ui/UIExtension.h"
#include "hotfix/ui/UIFormId.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"
#include "runtime/util/QZString.h"

namespace QZ::Hotfix {

// ---------------------------------------------------------------- entry

void HFProcedureEntry::OnEnter(Fsm&) {
  QZDebug::Info("进入了热更新入口流程", "3CE310");
  // Reset here, not only at construction, so that entering again waits the full time.
  delay = 0.0f;
  Engine::Application::SetTargetFrameRate(40);
}

void HFProcedureEntry::OnUpdate(Fsm& fsm, float elapseSeconds, float) {
  // The change comes on the update after the sum reaches DelayTime. With 0.5 and steps of 0.25,
  // the first two updates bring delay to 0.5 and the third changes state.
  if (delay < DelayTime) {
    delay += elapseSeconds;
    return;
  }
  ChangeState<HFProcedurePreload>(&fsm);
}

// ---------------------------------------------------------------- preload

namespace {
// Builds an equal handler on each call, with the procedure as owner and "preload" as key, so
// OnLeave can name the subscription without having kept the object from OnEnter.
Framework::EventHandler PreloadHandler(HFProcedurePreload* procedure,
                                       void (HFProcedurePreload::*method)(const void*, const Framework::GameEventArgs&)) {
  return Framework::EventHandler(procedure, "preload",
                                 [procedure, method](const void* sender, const Framework::GameEventArgs& e) {
                                   (procedure->*method)(sender, e);
                                 });
}
}  // namespace

void HFProcedurePreload::OnEnter(Fsm&) {
  // Starts a fresh run: flags or a failure left from an earlier visit would otherwise decide this
  // one.
  m_LoadedFlag.clear();
  m_Failed = false;
  // Subscribed before the loads start, so that a table finishing at once is still heard.
  HFNotification::SubscribeNotification(PreloadEventArgs::EventId(), PreloadHandler(this, &HFProcedurePreload::OnPreload));
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  // The load type is part of the key built below, so it has to lead to the same asset name that
  // the table's end event carries. Text is the fallback without a config component.
  const QZLoadType loadType = config ? config->GetLoadType() : QZLoadType::Text;
  for (const char* name : HFDataTableNameList::DataTableNames) {
    // Marked as pending before the load is requested; the other way round, a result delivered
    // inside the call would be overwritten with false.
    m_LoadedFlag[AssetUtility::GetDataTableAsset(name, loadType)] = false;
    DataTableExtension::LoadDataTable(HFGameEntry::DataTable(), name, "", this);
  }
  // The layer's own form rows: in the shared form table, 10000-10002 are main-layer forms.
  m_LoadedFlag[AssetUtility::GetDataTableAsset(UIExtension::UIFormTableAsset, loadType)] = false;
  UIExtension::LoadUIFormTable(HFGameEntry::DataTable(), this);
  for (const auto* list : {&HFPreloadingData::UIForms, &HFPreloadingData::Entities, &HFPreloadingData::Atlases}) {
    for (const std::string& name : *list) (void)name;  // nothing is preloaded from these lists yet
  }
  LoadMaterial("GrayImage");
}

void HFProcedurePreload::OnPreload(const void*, const Framework::GameEventArgs& e) {
  const auto& preload = static_cast<const PreloadEventArgs&>(e);
  // Any type other than InitDataTableEnd counts as a failure, so a new preload event type needs
  // its own case before this test.
  if (preload.EventType != PreloadEventType::InitDataTableEnd) {
    // A failed table never arrives: say so instead of waiting in silence.
    m_Failed = true;
    QZDebug::Error("Preload stopped: a data table failed to load.");
    return;
  }
  // The event has to carry the key as a std::string. The pointer form of any_cast gives null for
  // another type instead of throwing, and then no flag changes.
  if (const auto* key = std::any_cast<std::string>(&preload.UserData)) m_LoadedFlag[*key] = true;
}

void HFProcedurePreload::OnUpdate(Fsm& fsm, float, float) {
  // A failure is final for this visit: m_Failed is cleared only by the next OnEnter.
  if (m_Failed) return;
  // Polls the flags on each update; one pending entry is enough to wait. The map can't be empty
  // here, since OnEnter adds its keys before updates run.
  for (const auto& [key, done] : m_LoadedFlag) {
    if (!done) return;
  }
  ChangeState<HFProcedureMain>(&fsm);
}

void HFProcedurePreload::OnLeave(Fsm&, bool) {
  // The subscribed handler calls into this object through a plain pointer, so it must not outlive
  // the visit.
  HFNotification::UnsubscribeNotification(PreloadEventArgs::EventId(),
                                          PreloadHandler(this, &HFProcedurePreload::OnPreload));
}

// Starts one asset load under a key that OnUpdate waits for. Success sets the flag; failure leaves
// it false and ends the preload through LoadFailureTip. In failText, {0} becomes the asset name
// and {1} the error message.
void HFProcedurePreload::LoadTracked(const std::string& key, const std::string& asset, int priority,
                                     const std::string& okText, const std::string& failText) {
  // Registered before the request, so OnUpdate can't pass over this asset and a result given at
  // once isn't overwritten.
  m_LoadedFlag[key] = false;
  Framework::ResourceComponent* resource = GameEntryBase::Resource();
  // Without a resource component no callback would come, so the failure is recorded directly.
  if (!resource) {
    LoadFailureTip(key);
    return;
  }
  // The callbacks hold this weak pointer next to the plain this. It expires with the procedure's
  // m_Alive, and they must test it before touching a member.
  const std::weak_ptr<int> alive = m_Alive;
  Framework::LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [this, alive, key, okText](const std::string&, Engine::Object*, float,
                                                                  const std::any&) {
    if (alive.expired()) return;
    m_LoadedFlag[key] = true;
    if (!okText.empty()) Framework::Log::Info(okText);
  };
  callbacks.LoadAssetFailureCallback = [this, alive, key, failText](const std::string& assetName,
                                                                    Framework::LoadResourceStatus,
                                                                    const std::string& errorMessage, const std::any&) {
    if (alive.expired()) return;
    LoadFailureTip(key);
    QZDebug::Error(QZString::Format(failText, assetName, errorMessage));
  };
  resource->LoadAsset(asset, priority, callbacks);
}

void HFProcedurePreload::LoadMaterial(const std::string& materialName) {
  // The prefix keeps kinds apart in the flag map: "GrayImage" is tracked as "Material.GrayImage",
  // so a form or atlas of the same name would have its own entry.
  LoadTracked("Material." + materialName, AssetUtility::GetUIMaterialAsset(materialName, "UI"), 100,
              "Load material '" + materialName + "' OK.",
              "Can not load material '{0}' from '{0}' with error message '{1}'.");
}

void HFProcedurePreload::LoadForm(const std::string& formName, const std::string& moduleName) {
  // The form name is joined into the text here, while {0} and {1} stay as placeholders that the
  // failure callback fills.
  LoadTracked("Form." + formName, AssetUtility::GetUIFormAsset(formName, moduleName, "UI"), 50,
              "Load form '" + formName + "' OK.",
              "Can not load form '" + formName + "' from '{0}' with error message '{1}'.");
}

void HFProcedurePreload::LoadAtlas(const std::string& atlasName) {
  LoadTracked("Atlas." + atlasName, AssetUtility::GetAtlasAsset(atlasName, "UI"), 0, "",
              "Can not load atlas '" + atlasName + "' from '{0}' with error message '{1}'.");
}

// The key stays not done; the failure ends the preload (see OnPreload).
void HFProcedurePreload::LoadFailureTip(const std::string&) { m_Failed = true; }

// ---------------------------------------------------------------- change scene

void HFProcedureChangeScene::OnInit(Fsm&) {
  // Maps a loaded scene to the procedure that follows it. Only TestScene, id 1, has an entry; a
  // further scene needs one here, or the machine stays in this procedure after loading it.
  m_TargetProcedureChange[static_cast<int>(SceneId::TestScene)] = [](Fsm& fsm) {
    ChangeState<HFProcedureMain>(&fsm);
  };
}

// The four scene-load events and their handlers.
std::array<HFProcedureChangeScene::SceneSubscription, 4> HFProcedureChangeScene::SceneEvents() {
  // Subscribing and unsubscribing both walk this one list, so an event added here is handled on
  // both sides. The keys tell apart the handlers, which share one owner.
  return {{{Framework::LoadSceneSuccessEventArgs::EventId(), &HFProcedureChangeScene::OnLoadSceneSuccess, "success"},
           {Framework::LoadSceneFailureEventArgs::EventId(), &HFProcedureChangeScene::OnLoadSceneFailure, "failure"},
           {Framework::LoadSceneUpdateEventArgs::EventId(), &HFProcedureChangeScene::OnLoadSceneUpdate, "update"},
           {Framework::LoadSceneDependencyAssetEventArgs::EventId(),
            &HFProcedureChangeScene::OnLoadSceneDependencyAsset, "dependency"}}};
}

void HFProcedureChangeScene::OnEnter(Fsm& fsm) {
  // Cleared before the new load, or the result of an earlier change would let OnUpdate move on at
  // once.
  m_IsChangeSceneComplete = false;
  if (Framework::EventComponent* events = GameEntryBase::Event()) {
    for (const SceneSubscription& s : SceneEvents()) {
      // h is copied into the lambda because s lives only for one turn of the loop. The handlers
      // are in place before LoadScene runs below, so no early event is missed.
      events->Subscribe(s.id, Framework::EventHandler(this, s.key, [this, h = s.handler](const void* sender,
                                                                                            const auto& e) {
                          (this->*h)(sender, e);
                        }));
    }
  }
  if (Framework::SceneComponent* scenes = GameEntryBase::Scene()) {
    for (const std::string& loaded : scenes->GetLoadedSceneAssetNames()) scenes->UnloadScene(loaded);
  }
  if (Framework::BaseComponent* base = GameEntryBase::Base()) base->ResetNormalGameSpeed();
  // Without "NextSceneId" the target is 0, SceneId::Undefined. Whoever changes to this procedure
  // sets the data beforehand, as an int.
  m_TargetSceneId = fsm.HasData("NextSceneId") ? fsm.GetData<int>("NextSceneId") : 0;
  const auto* table = HFGameEntry::DataTable().GetDataTable<HFSceneInfo>();
  const HFSceneInfo* row = table ? table->GetDataRow(m_TargetSceneId) : nullptr;
  // Covers both a missing table and an unknown id. No load starts, so the completion flag stays
  // false and OnUpdate keeps waiting.
  if (!row) {
    QZDebug::LogWarning("Can not load scene '" + std::to_string(m_TargetSceneId) + "' from data table.");
    return;
  }
  if (Framework::SceneComponent* scenes = GameEntryBase::Scene()) {
    // This procedure's address travels as user data and comes back in the events, where IsMine
    // compares it. The cast matters: any_cast matches the exact type, so the stored type must be
    // const void*.
    scenes->LoadScene(AssetUtility::GetSceneAsset(row->AssetName), 0, static_cast<const void*>(this));
  }
}

void HFProcedureChangeScene::OnUpdate(Fsm& fsm, float, float) {
  if (!m_IsChangeSceneComplete) return;
  const auto target = m_TargetProcedureChange.find(m_TargetSceneId);
  // A scene without a registered target is left loaded and no change follows.
  if (target != m_TargetProcedureChange.end()) target->second(fsm);
}

void HFProcedureChangeScene::OnLeave(Fsm&, bool) {
  Framework::EventComponent* events = GameEntryBase::Event();
  if (!events) return;
  for (const SceneSubscription& s : SceneEvents()) {
    // The callable is empty because this handler only identifies the subscription by owner and
    // key. Check comes first, since OnEnter may have run without an event component.
    const Framework::EventHandler handler(this, s.key, {});
    if (events->Check(s.id, handler)) events->Unsubscribe(s.id, handler);
  }
}

// Tells this procedure's loads from scene loads started elsewhere, whose events reach the same
// handlers. User data that is empty or of another type gives null and counts as foreign.
bool HFProcedureChangeScene::IsMine(const std::any& userData) const {
  const auto* owner = std::any_cast<const void*>(&userData);
  return owner && *owner == this;
}

void HFProcedureChangeScene::OnLoadSceneSuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::LoadSceneSuccessEventArgs&>(e);
  if (!IsMine(args.UserData)) return;
  QZDebug::Info("Load scene '" + args.SceneAssetName + "' OK.");
  // Only marks the load as done; the change of procedure waits for the next OnUpdate, outside the
  // event dispatch.
  m_IsChangeSceneComplete = true;
}

// Logs only: the completion flag stays false, so the machine remains in this procedure.
void HFProcedureChangeScene::OnLoadSceneFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::LoadSceneFailureEventArgs&>(e);
  if (!IsMine(args.UserData)) return;
  QZDebug::Error("Load scene '" + args.SceneAssetName + "' failure, error message '" + args.ErrorMessage + "'.");
}

void HFProcedureChangeScene::OnLoadSceneUpdate(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::LoadSceneUpdateEventArgs&>(e);
  if (!IsMine(args.UserData)) return;
  QZDebug::Info(QZString::Format("Load scene '{0}' update, progress '{1:P2}'.", args.SceneAssetName, args.Progress));
}

void HFProcedureChangeScene::OnLoadSceneDependencyAsset(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::LoadSceneDependencyAssetEventArgs&>(e);
  if (!IsMine(args.UserData)) return;
  QZDebug::Info(QZString::Format("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", args.SceneAssetName,
                                 args.DependencyAssetName, args.LoadedCount, args.TotalCount));
}

// ---------------------------------------------------------------- main

void HFProcedureMain::OnInit(Fsm&) { m_Games[HFGameMode::Arcade] = std::make_unique<HFArcadeGame>(); }

// Opening the home form depends on whoever handles this event calling onFinish. Without an event
// component nothing is fired and the form isn't opened from here.
void HFProcedureMain::OnEnter(Fsm&) {
  Framework::EventComponent* events = GameEntryBase::Event();
  if (!events) return;
  const std::weak_ptr<int> alive = m_Alive;
  // The receiver may keep the callback longer than this procedure lives, hence the weak check
  // before the member call.
  const std::function<void()> onFinish = [this, alive] {
    if (!alive.expired()) OnLoadResourceFinish();
  };
  events->Fire(this, Main::UpdateResourceEventArgs::Create(Main::UpdateResourceEventType::LoadResourceFinish, onFinish));
}

void HFProcedureMain::OnLoadResourceFinish() {
  QZDebug::Log("OnLoadResourceFinish", "FFCC00");
  if (Framework::UIComponent* ui = GameEntryBase::UI()) {
    UIExtension::OpenUIForm(*ui, static_cast<int>(UIFormId::HomeForm));
  }
}

void HFProcedureMain::OnLeave(Fsm&, bool) {
  // The pointer is borrowed, so the game is shut down but not deleted. This happens before the
  // entities are hidden, while the game can still reach them.
  if (m_CurrentGame) {
    m_CurrentGame->Shutdown();
    m_CurrentGame = nullptr;
  }
  if (Framework::EntityComponent* entities = GameEntryBase::Entity()) entities->HideAllLoadedEntities();
}

void HFProcedureMain::OnDestroy(Fsm& fsm) {
  ProcedureBase::OnDestroy(fsm);
  // Frees the games that m_Games owns. OnLeave has to have cleared m_CurrentGame by then, or it
  // would point to a freed game.
  m_Games.clear();
}

}  // namespace QZ::Hotfix
