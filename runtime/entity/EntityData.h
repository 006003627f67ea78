#pragma once

#include <any>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "framework/pool/IReference.h"

namespace Framework {
class EntityComponent;
}

namespace QZ {

// The record an entity is shown with: ids, the content row, where it stands
// and what it is placed under. Records travel as entity user data in the form
// `EntityData*` (the base pointer); subclasses are reached by dynamic_cast.
class EntityData : public Framework::IReference {
 public:
  // Ids 0, position zero, rotation identity.
  EntityData() = default;
  // The entity id from EntityExtensionBase::GenerateSerialId.
  explicit EntityData(int typeId);
  EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}

  int Id() const { return m_Id; }
  void SetEntityId(int id) { m_Id = id; }
  int TypeId() const { return m_TypeId; }
  void SetTypeId(int typeId) { m_TypeId = typeId; }
  int InfoId() const { return mInfoId; }
  void SetInfoId(int infoId) { mInfoId = infoId; }
  Engine::Vector3 Position() const { return mPosition; }
  void SetPosition(Engine::Vector3 position) { mPosition = position; }
  Engine::Quaternion Rotation() const { return mRotation; }
  void SetRotation(Engine::Quaternion rotation) { mRotation = rotation; }
  // Null once the transform is destroyed.
  Engine::Transform* ParentTransform() const { return mParentTransform.get(); }
  void SetParentTransform(Engine::Transform* parent) { mParentTransform = parent; }
  int ParentEntityId() const { return mParentEntityId; }
  void SetParentEntityId(int id) { mParentEntityId = id; }

  void Fill(int id, int typeId) {
    m_Id = id;
    m_TypeId = typeId;
  }
  // Both ids 0, position zero and all four rotation components 0 (not the
  // identity: a cleared record gets a rotation before its next show). Info
  // id, order, parent transform and parent entity id stay.
  void Clear() override;
  // Gives a pooled record back to the reference pool (which clears it); a
  // record the pool did not lend is logged and left alone.
  void Recycle();

  // The record carried by entity user data, or null.
  static EntityData* FromUserData(const std::any& userData);

  int m_order = 0;

 private:
  int m_Id = 0;
  int m_TypeId = 0;
  int mInfoId = 0;
  Engine::Vector3 mPosition;
  Engine::Quaternion mRotation = Engine::Quaternion::identity();
  Engine::Ref<Engine::Transform> mParentTransform;
  int mParentEntityId = 0;
};

// A record that takes the next generated entity id.
class EntityDataAutoId : public EntityData {
 public:
  explicit EntityDataAutoId(int typeId) : EntityData(typeId) {}
};

}  // namespace QZ
