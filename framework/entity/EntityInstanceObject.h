#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectBase.h"

namespace Framework {

// An entity object in its group's instance pool, named by its asset.
// Releasing it destroys the object.
class EntityInstanceObject final : public ObjectBase {
 public:
  EntityInstanceObject(const std::string& entityAssetName, Engine::GameObject& instance)
      : ObjectBase(entityAssetName, &instance), instance_(&instance) {}

  // Null once the object was destroyed from outside.
  Engine::GameObject* Instance() const { return instance_.get(); }

  void Release(bool /*isShutdown*/) override { Engine::Destroy(instance_); }

 private:
  Engine::Ref<Engine::GameObject> instance_;
};

}  // namespace Framework
