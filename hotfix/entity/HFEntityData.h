#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/pool/IReference.h"
#include "framework/pool/ReferencePool.h"

namespace QZ::Hotfix {

// What a layer entity is shown with: its id, its HFEntityInfo row id and
// where it stands. Pooled: an entity's data goes back to the pool once, on hide.
class HFEntityData : public Framework::IReference {
 public:
  int Id = 0;
  int TypeId = 0;
  Engine::Vector3 Position{};
  Engine::Quaternion Rotation = Engine::Quaternion::identity();

  void Fill(int id, int typeId) {
    Id = id;
    TypeId = typeId;
  }
  void SetPosition(const Engine::Vector3& position) { Position = position; }
  void Clear() override {
    Id = TypeId = 0;
    Position = Engine::Vector3{};
    Rotation = Engine::Quaternion::identity();
  }
};

// The data of the layer's sample entity (type 1).
class CustomEntityData final : public HFEntityData {
 public:
  static constexpr int kTypeId = 1;
  // Taken from the pool with the entity component's next serial id.
  static CustomEntityData* Create();
};

}  // namespace QZ::Hotfix
