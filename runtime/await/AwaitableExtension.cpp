/*
 * Turns framework operations that report by event or callback into promises. For shows, scene
 * loads, web requests and downloads, a call attaches the two hub handlers of its kind, starts the
 * operation and files the promise in a map under the operation's key; a handler later takes the
 * entry out by the key in its event and settles it. Asset loads need neither hub nor map, since
 * their callbacks carry the promise. The maps are shared by all calls without a lock. A missing
 * hub, or a FrameworkException thrown at the start, comes back as a failed promise.
 */
#include "runtime/await/AwaitableExtension.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/timer/Timer.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/download/DownloadComponent.h"
#include "framework/download/DownloadFailureEventArgs.h"
#include "framework/download/DownloadSuccessEventArgs.h"
#include "framework/entity/EntityComponent.h"
#include "framework/entity/ShowEntityFailureEventArgs.h"
#include "framework/entity/ShowEntitySuccessEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/LoadSceneFailureEventArgs.h"
#include "framework/scene/LoadSceneSuccessEventArgs.h"
#include "framework/scene/SceneComponent.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "framework/webrequest/WebRequestFailureEventArgs.h"
#include "framework/webrequest/WebRequestSuccessEventArgs.h"
#include "runtime/core/EngineRun.h"
#include "runtime/entity/EntityData.h"

namespace QZ {

namespace {

using EntityPromise = Promise<Engine::Ref<Framework::EntityLogic>>;

// A pending show and the timer that notices its cancellation.
struct PendingShow {
  // Copies of a promise share one state, so settling this one settles the caller's.
  EntityPromise promise;
  Engine::Timer watchdog;
  int missingFrames = 0;
};
std::map<int, PendingShow> s_EntityTcs;
// A multimap, since a scene load is known only by its name: two awaits of one scene are two
// entries, and each event for that name settles one of them.
std::multimap<std::string, Promise<bool>> s_SceneTcs;
std::map<int, Promise<std::vector<uint8_t>>> s_WebRequestTcs;
std::map<int, Promise<bool>> s_DownloadTcs;

const std::string kNoHub = "There is no event component.";

// Takes the pending promise of the key out of the map; none when unknown.
template <class Map, class Key>
std::optional<typename Map::mapped_type> Take(Map& pending, const Key& key) {
  // The entry leaves the map before the promise is settled. Settling runs continuations at once,
  // and one of them may start a new await that changes the same map. An event whose key has no
  // entry is ignored.
  const auto it = pending.find(key);
  if (it == pending.end()) return std::nullopt;
  auto promise = it->second;
  pending.erase(it);
  return promise;
}

// The cast is unchecked: it holds because each handler is subscribed under the event id of the
// type it casts to. Keep the two in step.
template <class E>
const E& As(const Framework::GameEventArgs& e) {
  return static_cast<const E&>(e);
}

void OnShowEntitySuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = As<Framework::ShowEntitySuccessEventArgs>(e);
  if (auto pending = Take(s_EntityTcs, args.EntityId)) {
    pending->watchdog.Cancel();
    Framework::Entity* entity = args.Entity.get();
    // An entity that is gone by now still completes the promise, with a null logic, so awaiting
    // code has to test the value.
    pending->promise.SetResult(Engine::Ref<Framework::EntityLogic>(entity ? entity->Logic() : nullptr));
  }
}

void OnShowEntityFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = As<Framework::ShowEntityFailureEventArgs>(e);
  if (auto pending = Take(s_EntityTcs, args.EntityId)) {
    pending->watchdog.Cancel();
    pending->promise.SetError(args.ErrorMessage);
  }
}

void OnLoadSceneSuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = As<Framework::LoadSceneSuccessEventArgs>(e);
  if (auto promise = Take(s_SceneTcs, args.SceneAssetName)) promise->SetResult(true);
}

void OnLoadSceneFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = As<Framework::LoadSceneFailureEventArgs>(e);
  if (auto promise = Take(s_SceneTcs, args.SceneAssetName)) promise->SetError(args.ErrorMessage);
}

void OnWebRequestSuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = As<Framework::WebRequestSuccessEventArgs>(e);
  if (auto promise = Take(s_WebRequestTcs, args.SerialId)) promise->SetResult(args.WebResponseBytes);
}

void OnWebRequestFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = As<Framework::WebRequestFailureEventArgs>(e);
  if (auto promise = Take(s_WebRequestTcs, args.SerialId)) promise->SetError(args.ErrorMessage);
}

void OnDownloadSuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = As<Framework::DownloadSuccessEventArgs>(e);
  if (auto promise = Take(s_DownloadTcs, args.SerialId)) promise->SetResult(true);
}

void OnDownloadFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = As<Framework::DownloadFailureEventArgs>(e);
  if (auto promise = Take(s_DownloadTcs, args.SerialId)) promise->SetError(args.ErrorMessage);
}

using HubFunction = void (*)(const void*, const Framework::GameEventArgs&);

// The awaits of an ended run are forgotten: their events can no longer
// come, and the next run's serial and entity ids start again, so a stale
// entry would refuse or swallow a new await with the same id.
void ForgetPendingOnNewRun() {
  // The static's initializer runs once, so the reset is registered once however many awaits are
  // started.
  static const bool registered = [] {
    OnNewEngineRun([] {
      // A watchdog left running would find a new entry with the same id and count on it beside the
      // new timer, so a single missing frame would already reach 2.
      for (auto& [id, pending] : s_EntityTcs) pending.watchdog.Cancel();
      s_EntityTcs.clear();
      s_SceneTcs.clear();
      s_WebRequestTcs.clear();
      s_DownloadTcs.clear();
    });
    return true;
  }();
  (void)registered;
}

// The hub with both handlers of one kind attached; null when there is none.
Framework::EventComponent* HubWith(int successId, HubFunction success, int failureId, HubFunction failure) {
  ForgetPendingOnNewRun();
  auto* hub = Framework::FrameworkEntry::GetComponent<Framework::EventComponent>();
  if (!hub) return nullptr;
  // Every await through the hub passes here, and the check keeps a handler from being attached
  // twice. Handlers stay attached after an await ends.
  if (!hub->Check(successId, success)) hub->Subscribe(successId, success);
  if (!hub->Check(failureId, failure)) hub->Subscribe(failureId, failure);
  return hub;
}

// A show cancelled by a hide while it loads reports nothing: fail its
// promise once the entity has been neither loading nor shown for two frames
// in a row (a success event may still be on its way for one frame).

Engine::Timer WatchCancelledShow(int entityId) {
  Engine::TimerSpec spec;
  // About 31 years, so in practice the watch ends through Cancel and not by running out.
  spec.duration = 1.0e9f;
  spec.clock = Engine::TimerClock::Real;
  spec.onUpdate = [entityId](float) {
    const auto it = s_EntityTcs.find(entityId);
    if (it == s_EntityTcs.end()) return;
    // Looked up each frame: the component may be gone.
    const auto* entities = Framework::FrameworkEntry::GetComponent<Framework::EntityComponent>();
    const bool present = entities && (entities->IsLoadingEntity(entityId) || entities->HasEntity(entityId));
    // Absent, present, absent, absent counts 1, 0, 1, 2 and fails the show in the fourth frame. A
    // missing entity component counts as absent.
    it->second.missingFrames = present ? 0 : it->second.missingFrames + 1;
    if (it->second.missingFrames < 2) return;
    // Moved out and erased before SetError, because a continuation may show the same entity again
    // at once and must find its id free.
    PendingShow pending = std::move(it->second);
    s_EntityTcs.erase(it);
    pending.watchdog.Cancel();
    pending.promise.SetError("The show of entity " + std::to_string(entityId) + " was cancelled.");
  };
  return Engine::Timer::Start(std::move(spec));
}

}  // namespace

EntityPromise AwaitableExtension::AwaitShowEntity(Framework::EntityComponent& entityComponent,
                                                  const Framework::EntityLogicType& logicType,
                                                  const std::string& entityAssetName,
                                                  const std::string& entityGroupName, int priority, EntityData& data) {
  EntityPromise promise;
  if (!HubWith(Framework::ShowEntitySuccessEventArgs::EventId(), &OnShowEntitySuccess,
               Framework::ShowEntityFailureEventArgs::EventId(), &OnShowEntityFailure)) {
    promise.SetError(kNoHub);
    return promise;
  }
  const int entityId = data.Id();
  // Tested before the show starts, so a second await of a pending id fails by itself and leaves
  // the first one's entry and watchdog alone.
  if (s_EntityTcs.contains(entityId)) {
    promise.SetError("Entity " + std::to_string(entityId) + " is being shown already.");
    return promise;
  }
  try {
    entityComponent.ShowEntity(entityId, logicType, entityAssetName, entityGroupName, priority, &data);
  } catch (const Framework::FrameworkException& e) {
    promise.SetError(e.what());
    return promise;
  }
  // Filed only once ShowEntity has returned, so a throw leaves no entry and no timer behind. The
  // matching relies on the outcome event being delivered after this line.
  s_EntityTcs.emplace(entityId, PendingShow{promise, WatchCancelledShow(entityId), 0});
  return promise;
}

Promise<bool> AwaitableExtension::AwaitLoadScene(Framework::SceneComponent& sceneComponent,
                                                 const std::string& sceneAssetName) {
  Promise<bool> promise;
  if (!HubWith(Framework::LoadSceneSuccessEventArgs::EventId(), &OnLoadSceneSuccess,
               Framework::LoadSceneFailureEventArgs::EventId(), &OnLoadSceneFailure)) {
    promise.SetError(kNoHub);
    return promise;
  }
  try {
    sceneComponent.LoadScene(sceneAssetName);
  } catch (const Framework::FrameworkException& e) {
    promise.SetError(e.what());
    return promise;
  }
  // After a throw nothing is filed, so no stale entry can take the event meant for a later load of
  // that scene.
  s_SceneTcs.emplace(sceneAssetName, promise);
  return promise;
}

Promise<Engine::Object*> AwaitableExtension::AwaitInternalLoadAsset(Framework::ResourceComponent& resourceComponent,
                                                                    const std::string& assetName) {
  Promise<Engine::Object*> promise;
  Framework::LoadAssetCallbacks callbacks;
  // The callback owns a copy of the promise, which keeps the shared state alive even if the caller
  // drops its own. A null asset is passed on as a result, not as an error.
  callbacks.LoadAssetSuccessCallback = [promise](const std::string&, Engine::Object* asset, float, const std::any&) {
    promise.SetResult(asset);
  };
  callbacks.LoadAssetFailureCallback = [promise](const std::string&, Framework::LoadResourceStatus,
                                                 const std::string& errorMessage,
                                                 const std::any&) { promise.SetError(errorMessage); };
  try {
    resourceComponent.LoadAsset(assetName, callbacks);
  } catch (const Framework::FrameworkException& e) {
    promise.SetError(e.what());
  }
  return promise;
}

Promise<std::vector<Engine::Object*>> AwaitableExtension::AwaitLoadAssets(
    Framework::ResourceComponent& resourceComponent, const std::vector<std::string>& assetNames) {
  Promise<std::vector<Engine::Object*>> result;
  auto loaded = std::make_shared<std::vector<Engine::Object*>>();
  // Loads the asset at `index` once the one before it arrived.
  auto next = std::make_shared<std::function<void()>>();
  *next = [&resourceComponent, assetNames, result, loaded, weakNext = std::weak_ptr(next)]() {
    // The number of loaded assets is also the next index: with three names, sizes 0, 1 and 2 each
    // start a load and 3 completes the result. An empty list completes at once with an empty
    // vector.
    if (loaded->size() == assetNames.size()) {
      result.SetResult(*loaded);
      return;
    }
    // The function refers to itself weakly, as a strong capture would be a cycle that is never
    // freed. The strong copy taken here keeps it alive while it runs its last step, in which
    // completing the result releases the other reference.
    auto self = weakNext.lock();
    AwaitInternalLoadAsset(resourceComponent, assetNames[loaded->size()])
        .OnDone([result, loaded, self](const Promise<Engine::Object*>& p) {
          // Tested first because a failed promise holds no value to dereference.
          if (p.IsFaulted()) {
            result.SetError(p.Error());
            return;
          }
          loaded->push_back(*p.Result());
          if (self) (*self)();
        });
  };
  // The chain keeps itself alive until the result is done.
  result.OnDone([next](const auto&) {});
  (*next)();
  return result;
}

Promise<std::vector<uint8_t>> AwaitableExtension::AwaitAddWebRequest(Framework::WebRequestComponent& webRequestComponent,
                                                                     const std::string& uri,
                                                                     const std::vector<uint8_t>& postData) {
  Promise<std::vector<uint8_t>> promise;
  if (!HubWith(Framework::WebRequestSuccessEventArgs::EventId(), &OnWebRequestSuccess,
               Framework::WebRequestFailureEventArgs::EventId(), &OnWebRequestFailure)) {
    promise.SetError(kNoHub);
    return promise;
  }
  try {
    // An empty body selects the overload without post data, so passing an empty vector is the same
    // as passing none.
    const int serialId = postData.empty() ? webRequestComponent.AddWebRequest(uri)
                                          : webRequestComponent.AddWebRequest(uri, postData);
    s_WebRequestTcs.emplace(serialId, promise);
  } catch (const Framework::FrameworkException& e) {
    promise.SetError(e.what());
  }
  return promise;
}

Promise<bool> AwaitableExtension::AwaitAddDownload(Framework::DownloadComponent& downloadComponent,
                                                   const std::string& localPath, const std::string& uri) {
  Promise<bool> promise;
  if (!HubWith(Framework::DownloadSuccessEventArgs::EventId(), &OnDownloadSuccess,
               Framework::DownloadFailureEventArgs::EventId(), &OnDownloadFailure)) {
    promise.SetError(kNoHub);
    return promise;
  }
  try {
    // AddDownload runs before emplace is entered, so a throw leaves the map as it was.
    s_DownloadTcs.emplace(downloadComponent.AddDownload(localPath, uri), promise);
  } catch (const Framework::FrameworkException& e) {
    promise.SetError(e.what());
  }
  return promise;
}

}  // namespace QZ
