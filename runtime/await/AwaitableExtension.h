#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/entity/EntityLogicType.h"
#include "runtime/await/Promise.h"

namespace Framework {
class DownloadComponent;
class EntityComponent;
class EntityLogic;
class ResourceComponent;
class SceneComponent;
class WebRequestComponent;
}  // namespace Framework

namespace QZ {

class EntityData;

// Framework operations as promises. Every call starts its operation and gets
// a promise of its own, matched to the outcome by its key (entity id, scene
// name, serial id), so any number may be in flight; each promise completes
// or fails exactly once. The hub handlers are attached on the first call
// (again after the hub was made anew). Main thread only.
class AwaitableExtension {
 public:
  // Shows the entity of the record's id and completes with its logic on the
  // show's success event (null when it was hidden again before); fails with
  // the framework's message on the failure event, or when the show is
  // cancelled by a hide while it loads.
  static Promise<Engine::Ref<Framework::EntityLogic>> AwaitShowEntity(
      Framework::EntityComponent& entityComponent, const Framework::EntityLogicType& logicType,
      const std::string& entityAssetName, const std::string& entityGroupName, int priority, EntityData& data);

  // True on the success event of that scene name; fails on its failure event.
  static Promise<bool> AwaitLoadScene(Framework::SceneComponent& sceneComponent, const std::string& sceneAssetName);

  // The loaded asset as a T (the caller holds it and gives it back with
  // ResourceComponent::UnloadAsset); fails with the framework's message, or
  // with a cast error for an asset of another type.
  template <class T>
  static Promise<T*> AwaitLoadAsset(Framework::ResourceComponent& resourceComponent, const std::string& assetName) {
    Promise<T*> result;
    AwaitInternalLoadAsset(resourceComponent, assetName).OnDone([result, assetName](const Promise<Engine::Object*>& p) {
      if (p.IsFaulted()) {
        result.SetError(p.Error());
      } else if (Engine::Object* asset = *p.Result(); asset && !dynamic_cast<T*>(asset)) {
        result.SetError("Asset '" + assetName + "' can not be cast to the asked type.");
      } else {
        result.SetResult(dynamic_cast<T*>(asset));
      }
    });
    return result;
  }

  // The assets in name order, loaded strictly one after another; the first
  // failure fails the whole promise and no further load starts.
  static Promise<std::vector<Engine::Object*>> AwaitLoadAssets(Framework::ResourceComponent& resourceComponent,
                                                               const std::vector<std::string>& assetNames);

  // The response bytes; fails with the framework's message.
  static Promise<std::vector<uint8_t>> AwaitAddWebRequest(Framework::WebRequestComponent& webRequestComponent,
                                                          const std::string& uri,
                                                          const std::vector<uint8_t>& postData = {});
  static Promise<bool> AwaitAddDownload(Framework::DownloadComponent& downloadComponent, const std::string& localPath,
                                        const std::string& uri);

 private:
  static Promise<Engine::Object*> AwaitInternalLoadAsset(Framework::ResourceComponent& resourceComponent,
                                                         const std::string& assetName);
};

}  // namespace QZ
