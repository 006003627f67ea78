#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectBase.h"

namespace Framework {

// A form object in the UI component's instance pool, named by its asset.
// Releasing it destroys the object.
class UIFormInstanceObject final : public ObjectBase {
 public:
  UIFormInstanceObject(const std::string& uiFormAssetName, Engine::GameObject& instance)
      : ObjectBase(uiFormAssetName, &instance), instance_(&instance) {}

  // Null once the object was destroyed from outside.
  Engine::GameObject* Instance() const { return instance_.get(); }

  void Release(bool /*isShutdown*/) override { Engine::Destroy(instance_); }

 private:
  Engine::Ref<Engine::GameObject> instance_;
};

}  // namespace Framework
