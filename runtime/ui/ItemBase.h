#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "framework/pool/IReference.h"

namespace QZ {

// A poolable wrapper of a list cell's transform.
class ItemBase : public Framework::IReference {
 public:
  ItemBase() = default;
  explicit ItemBase(Engine::Transform* transform) : transform_(transform) {}

  Engine::Transform* Transform() const { return transform_.get(); }
  Engine::Transform* transform() const { return Transform(); }

  // The wrapper keeps nothing worth clearing between uses.
  void Clear() override {}

 private:
  Engine::Ref<Engine::Transform> transform_;
};

}  // namespace QZ
