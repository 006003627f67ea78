#include "runtime/entity/EntityExtensionBase.h"

#include "framework/base/Log.h"
#include "framework/entity/EntityComponent.h"
#include "runtime/entity/Entity.h"
#include "runtime/entity/EntityData.h"

namespace QZ {

namespace {

int s_SerialId = 0;

bool Known(const Framework::EntityComponent& entities, int entityId) {
  return entities.HasEntity(entityId) || entities.IsLoadingEntity(entityId);
}

}  // namespace

int EntityExtensionBase::GenerateSerialId(const Framework::EntityComponent*) { return --s_SerialId; }

Entity* EntityExtensionBase::GetGameEntity(Framework::EntityComponent& entityComponent, int entityId) {
  Framework::Entity* entity = entityComponent.GetEntity(entityId);
  return entity ? dynamic_cast<Entity*>(entity->Logic()) : nullptr;
}

void EntityExtensionBase::HideEntity(Framework::EntityComponent& entityComponent, Entity* entity) {
  if (!entity) {
    Framework::Log::Error("Entity is invalid.");
    return;
  }
  const EntityData* data = entity->EntityData();
  if (data && data->ParentEntityId() != 0) {
    DetachAndHideEntity(entityComponent, entity->Id());
  } else if (data && data->ParentTransform()) {
    HideChangeParentEntity(entityComponent, entity->Id());
  } else {
    ForceHideEntity(entityComponent, entity->Id());
  }
}

void EntityExtensionBase::DetachAndHideEntity(Framework::EntityComponent& entityComponent, int entityId) {
  if (!Known(entityComponent, entityId)) return;
  if (entityComponent.HasEntity(entityId)) entityComponent.DetachEntity(entityId);
  entityComponent.HideEntity(entityId);
}

void EntityExtensionBase::HideChangeParentEntity(Framework::EntityComponent& entityComponent, int entityId) {
  if (entityComponent.IsLoadingEntity(entityId)) {
    entityComponent.HideEntity(entityId);
    return;
  }
  Framework::Entity* entity = entityComponent.GetEntity(entityId);
  if (!entity) return;
  if (Framework::EntityGroup* group = entity->EntityGroup(); group && group->Root()) {
    entity->transform()->SetParent(group->Root(), false);
  }
  entityComponent.HideEntity(entityId);
}

void EntityExtensionBase::ForceHideEntity(Framework::EntityComponent& entityComponent, int entityId) {
  if (Known(entityComponent, entityId)) entityComponent.HideEntity(entityId);
}

void EntityExtensionBase::AttachEntity(Framework::EntityComponent& entityComponent, Entity& entity, int ownerId,
                                       const std::string& parentTransformPath, std::any userData) {
  entityComponent.AttachEntity(entity.Id(), ownerId, parentTransformPath, std::move(userData));
}

}  // namespace QZ
