#pragma once

#include <any>
#include <string>

namespace Framework {
class EntityComponent;
}

namespace QZ {

class Entity;

// Operations on the framework's entity component: generated ids, hiding that
// undoes attachment and re-parenting, attaching.
class EntityExtensionBase {
 public:
  // -1, -2, -3 ... for the life of the process; never reused.
  static int GenerateSerialId(const Framework::EntityComponent* entityComponent = nullptr);

  // The entity's logic as an Entity; null for an unknown id or another logic.
  static Entity* GetGameEntity(Framework::EntityComponent& entityComponent, int entityId);
  // Detaches an attached entity, moves a re-parented one back under its
  // group, then hides it.
  static void HideEntity(Framework::EntityComponent& entityComponent, Entity* entity);
  static void DetachAndHideEntity(Framework::EntityComponent& entityComponent, int entityId);
  // A loading entity is cancelled; a shown one goes back under its group's
  // root before it hides; an unknown id does nothing.
  static void HideChangeParentEntity(Framework::EntityComponent& entityComponent, int entityId);
  // Hides a shown or loading entity; an unknown id does nothing.
  static void ForceHideEntity(Framework::EntityComponent& entityComponent, int entityId);
  static void AttachEntity(Framework::EntityComponent& entityComponent, Entity& entity, int ownerId,
                           const std::string& parentTransformPath, std::any userData = {});
};

}  // namespace QZ
