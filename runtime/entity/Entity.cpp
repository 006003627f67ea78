/*
 * Finds an entity's animator once at init, inactive children included, and places the entity anew
 * on each show.
 */
#include "runtime/entity/Entity.h"

#include "runtime/entity/EntityPlacement.h"

namespace QZ {

void Entity::OnInit(const std::any& userData) {
  EntityLogic::OnInit(userData);
  m_CachedAnimator = GetComponentInChildren<Engine::Animator>(true);
}

void Entity::OnShow(const std::any& userData) {
  EntityLogic::OnShow(userData);
  m_EntityData = PlaceEntityFromRecord(*this, userData);
}

}  // namespace QZ
