#pragma once

#include <functional>
#include <string>

#include "framework/pool/ObjectPoolBase.h"
#include "framework/ui/InstanceObject.h"

namespace Engine {
class GameObject;
class Object;
class Transform;
}  // namespace Engine

namespace Framework {

// How the UI and entity components turn asset names into pooled objects.
class InstanceAssets {
 public:
  // Loads an asset and answers exactly once, on a later frame. The asset (a
  // template, Engine::TemplateAsset, or a live object to copy) is only used
  // inside onSuccess; the loader may free it when onSuccess returns.
  using Loader = std::function<void(const std::string& assetName, int priority,
                                    std::function<void(Engine::Object* asset)> onSuccess,
                                    std::function<void(const std::string& errorMessage)> onFailure)>;

  // Loads through `loader`, or through the resource component when it is
  // empty (the asset's hold is given back once onSuccess has built the
  // instance).
  static void Load(const Loader& loader, const std::string& assetName, int priority,
                   std::function<void(Engine::Object* asset)> onSuccess,
                   std::function<void(const std::string& errorMessage)> onFailure);
  static void LoadFromResources(const std::string& assetName, int priority,
                                std::function<void(Engine::Object* asset)> onSuccess,
                                std::function<void(const std::string& errorMessage)> onFailure);
  // A new object built from a template or copied from a live object, as the
  // last child of parent; null for any other asset.
  static Engine::GameObject* Instantiate(Engine::Object* asset, Engine::Transform* parent);
  // A free pooled object of the asset, or null. Objects destroyed from
  // outside while they waited are dropped from the pool on the way.
  static Engine::GameObject* Spawn(ObjectPool<InstanceObject>& pool, const std::string& assetName);
};

}  // namespace Framework
