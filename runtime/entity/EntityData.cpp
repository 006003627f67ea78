/*
 * Handles the ids, reset and return to the pool of the records that entities are shown with.
 */
#include "runtime/entity/EntityData.h"

#include "framework/base/Log.h"
#include "framework/pool/ReferencePool.h"
#include "runtime/entity/EntityExtensionBase.h"

namespace QZ {

EntityData::EntityData(int typeId) : m_Id(EntityExtensionBase::GenerateSerialId()), m_TypeId(typeId) {}

void EntityData::Clear() {
  m_Id = 0;
  m_TypeId = 0;
  mPosition = Engine::Vector3();
  mRotation = Engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
}

void EntityData::Recycle() {
  if (!Framework::ReferencePool::IsAcquired(this)) {
    Framework::Log::Error("Entity data is not a pooled record.");
    return;
  }
  Framework::ReferencePool::Release(this);
}

EntityData* EntityData::FromUserData(const std::any& userData) {
  // Matches the exact type only: a subclass pointer must be stored as EntityData*, or the result
  // is null.
  const auto* data = std::any_cast<EntityData*>(&userData);
  return data ? *data : nullptr;
}

}  // namespace QZ
