/*
 * Clears the running game and starts loading the scene whose id is stored under "NextSceneId".
 * Entering subscribes to the scene events, stops sounds, hides entities, unloads scenes and then
 * hands LoadScene this procedure's pointer as user data. The load events bring that pointer back,
 * and the handlers drop events that carry another one. A successful load sets the flag that
 * IsChangeSceneComplete reports, and leaving ends the subscriptions.
 */
#include "game/startup/procedure/ProcedureChangeScene.h"

#include <any>

#include "framework/base/BaseComponent.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/scene/LoadSceneDependencyAssetEventArgs.h"
#include "framework/scene/LoadSceneFailureEventArgs.h"
#include "framework/scene/LoadSceneSuccessEventArgs.h"
#include "framework/scene/LoadSceneUpdateEventArgs.h"
#include "framework/scene/SceneComponent.h"
#include "framework/sound/SoundComponent.h"
#include "game/startup/GameEntry.h"
#include "game/startup/tables/QZSceneInfo.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

namespace {

// E must be the real type of the event, because the static_cast is not checked. The pointer form
// of any_cast gives null instead of throwing when the user data holds another type, so loads
// started elsewhere are simply not ours.
template <class E>
bool IsMine(const Framework::GameEventArgs& e, const void* self) {
  const auto* owner = std::any_cast<const ProcedureChangeScene*>(&static_cast<const E&>(e).UserData);
  return owner && *owner == self;
}

}  // namespace

// One list serves both directions, so an event added here is also removed on leaving. The handler
// is built again from the same object and method for the removal.
void ProcedureChangeScene::SubscribeSceneEvents(bool subscribe) {
  using Self = ProcedureChangeScene;
  const auto apply = [subscribe](int id, const Framework::EventHandler& handler) {
    if (subscribe) {
      Subscribe(id, handler);
    } else {
      Unsubscribe(id, handler);
    }
  };
  apply(Framework::LoadSceneSuccessEventArgs::EventId(), Framework::EventHandler(this, &Self::OnLoadSceneSuccess));
  apply(Framework::LoadSceneFailureEventArgs::EventId(), Framework::EventHandler(this, &Self::OnLoadSceneFailure));
  apply(Framework::LoadSceneUpdateEventArgs::EventId(), Framework::EventHandler(this, &Self::OnLoadSceneUpdate));
  apply(Framework::LoadSceneDependencyAssetEventArgs::EventId(),
        Framework::EventHandler(this, &Self::OnLoadSceneDependencyAsset));
}

void ProcedureChangeScene::OnEnter(ProcedureOwner& owner) {
  ProcedureBase::OnEnter(owner);
  // The flag is cleared and the events are subscribed before LoadScene is called, so the result of
  // an earlier visit is not reported and no event of the new load is missed.
  m_IsChangeSceneComplete = false;
  SubscribeSceneEvents(true);
  if (Framework::SoundComponent* sound = GameEntry::Sound()) {
    // Sounds still loading are stopped as well as loaded ones, since they could otherwise start
    // playing during the change. The entities below are treated the same way.
    sound->StopAllLoadingSounds();
    sound->StopAllLoadedSounds();
  }
  if (Framework::EntityComponent* entities = GameEntry::Entity()) {
    entities->HideAllLoadingEntities();
    entities->HideAllLoadedEntities();
  }
  Framework::SceneComponent* scenes = GameEntry::Scene();
  if (scenes) {
    for (const std::string& name : scenes->GetLoadedSceneAssetNames()) scenes->UnloadScene(name);
  }
  if (Framework::BaseComponent* base = GameEntry::Base()) base->ResetNormalGameSpeed();
  // A missing "NextSceneId" becomes 0, which then goes through the same row lookup as a real id.
  const int sceneId = owner.GetData<int>("NextSceneId").value_or(0);
  m_ChangeToMenu = sceneId == MenuSceneId;
  Framework::DataTableComponent* tables = GameEntry::DataTable();
  const auto* table = tables ? tables->GetDataTable<QZSceneInfo>() : nullptr;
  const QZSceneInfo* row = table ? table->GetDataRow(sceneId) : nullptr;
  // A missing table component, table or row all end here. No load is started, so
  // IsChangeSceneComplete stays false.
  if (!row) {
    QZDebug::LogWarning(QZString::Format("Can not load scene '{0}' from data table.", sceneId));
    return;
  }
  // The cast to a const pointer matters: std::any matches the exact type, and IsMine asks for
  // const ProcedureChangeScene*. Passing plain "this" would store a non-const pointer, and the
  // handlers would ignore their own events.
  if (scenes) scenes->LoadScene(AssetUtility::GetSceneAsset(row->AssetName), 0, std::any(static_cast<const ProcedureChangeScene*>(this)));
  m_BackgroundMusicId = row->BackgroundMusicId;
}

void ProcedureChangeScene::OnLeave(ProcedureOwner& owner, bool isShutdown) {
  SubscribeSceneEvents(false);
  ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureChangeScene::OnLoadSceneSuccess(const void*, const Framework::GameEventArgs& e) {
  if (!IsMine<Framework::LoadSceneSuccessEventArgs>(e, this)) return;
  const auto& args = static_cast<const Framework::LoadSceneSuccessEventArgs&>(e);
  QZDebug::Info(QZString::Format("Load scene '{0}' OK.", args.SceneAssetName));
  m_IsChangeSceneComplete = true;
}

// A failure is only logged. The completion flag stays false and the load is not repeated.
void ProcedureChangeScene::OnLoadSceneFailure(const void*, const Framework::GameEventArgs& e) {
  if (!IsMine<Framework::LoadSceneFailureEventArgs>(e, this)) return;
  const auto& args = static_cast<const Framework::LoadSceneFailureEventArgs&>(e);
  QZDebug::Error(
      QZString::Format("Load scene '{0}' failure, error message '{1}'.", args.SceneAssetName, args.ErrorMessage));
}

void ProcedureChangeScene::OnLoadSceneUpdate(const void*, const Framework::GameEventArgs& e) {
  if (!IsMine<Framework::LoadSceneUpdateEventArgs>(e, this)) return;
  const auto& args = static_cast<const Framework::LoadSceneUpdateEventArgs&>(e);
  // The progress is turned into text first, and that text fills the second place of the outer
  // message.
  QZDebug::Info(QZString::Format("Load scene '{0}' update, progress '{1}'.", args.SceneAssetName,
                                 QZString::Format("{0:P2}", args.Progress)));
}

void ProcedureChangeScene::OnLoadSceneDependencyAsset(const void*, const Framework::GameEventArgs& e) {
  if (!IsMine<Framework::LoadSceneDependencyAssetEventArgs>(e, this)) return;
  const auto& args = static_cast<const Framework::LoadSceneDependencyAssetEventArgs&>(e);
  QZDebug::Info(QZString::Format("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", args.SceneAssetName,
                                 args.DependencyAssetName, args.LoadedCount, args.TotalCount));
}

}  // namespace QZ::Main
