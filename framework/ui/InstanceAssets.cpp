/*
 * Gets a form object from an asset name in two ways: Spawn takes a waiting one from the pool,
 * while Load fetches the asset and Instantiate turns it into an object. UIComponent tries Spawn
 * first and calls Instantiate from inside the load's success callback, while the asset is still
 * held.
 */
#include "framework/ui/InstanceAssets.h"

#include <any>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/template/TemplateAsset.h"
#include "engine/template/TemplateBuilder.h"
#include "engine/time/Loop.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/resource/ResourceComponent.h"

namespace Framework {

void InstanceAssets::Load(const Loader& loader, const std::string& assetName, int priority,
                          std::function<void(Engine::Object* asset)> onSuccess,
                          std::function<void(const std::string& errorMessage)> onFailure) {
  if (loader) {
    loader(assetName, priority, std::move(onSuccess), std::move(onFailure));
  } else {
    LoadFromResources(assetName, priority, std::move(onSuccess), std::move(onFailure));
  }
}

void InstanceAssets::LoadFromResources(const std::string& assetName, int priority,
                                       std::function<void(Engine::Object* asset)> onSuccess,
                                       std::function<void(const std::string& errorMessage)> onFailure) {
  auto* resource = FrameworkEntry::GetComponent<ResourceComponent>();
  if (!resource) {
    // Put off to the end of the frame so that OpenUIForm can return its serial id before the
    // failure is reported.
    Engine::Loop::AtEndOfFrame([onFailure] { onFailure("Resource component is missing."); });
    return;
  }
  LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [resource, onSuccess](const std::string&, Engine::Object* asset, float,
                                                             const std::any&) {
    onSuccess(asset);
    // Must stay after onSuccess, which still reads the asset to build the instance.
    resource->UnloadAsset(asset);
  };
  callbacks.LoadAssetFailureCallback = [onFailure](const std::string&, LoadResourceStatus, const std::string& error,
                                                   const std::any&) { onFailure(error); };
  resource->LoadAsset(assetName, priority, callbacks);
}

Engine::GameObject* InstanceAssets::Instantiate(Engine::Object* asset, Engine::Transform* parent) {
  if (auto* templateAsset = dynamic_cast<Engine::TemplateAsset*>(asset)) {
    return Engine::TemplateBuilder::Instantiate(*templateAsset, parent);
  }
  // A null asset fails both casts and gives null as well, which OnAssetLoaded reports as a failed
  // open.
  if (auto* prototype = dynamic_cast<Engine::GameObject*>(asset)) return Engine::Instantiate(*prototype, parent);
  return nullptr;
}

Engine::GameObject* InstanceAssets::Spawn(ObjectPool<InstanceObject>& pool, const std::string& assetName) {
  while (InstanceObject* pooled = pool.Spawn(assetName)) {
    if (Engine::GameObject* instance = pooled->Instance()) return instance;
    // The object is gone, so target serves only as the pool's key for the entry. Removing the
    // entry lets the loop move on to the next one of that name.
    void* target = pooled->Target();
    pool.Unspawn(target);
    pool.ReleaseObject(target);
  }
  return nullptr;
}

}  // namespace Framework
