#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectBase.h"

namespace Framework {

// A form or entity object in an instance pool, named by its asset.
// Releasing it destroys the object.
class InstanceObject final : public ObjectBase {
 public:
  InstanceObject(const std::string& assetName, Engine::GameObject& instance)
      : ObjectBase(assetName, &instance), instance_(&instance) {}

  // Null once the object was destroyed from outside.
  Engine::GameObject* Instance() const { return instance_.get(); }

  void Release(bool /*isShutdown*/) override { Engine::Destroy(instance_); }

 private:
  Engine::Ref<Engine::GameObject> instance_;
};

}  // namespace Framework
