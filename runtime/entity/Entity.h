#pragma once

#include <any>

#include "engine/core/Object.h"
#include "engine/world/Animator.h"
#include "framework/entity/EntityLogic.h"

namespace QZ {

class EntityData;

// Entity logic that places itself from its EntityData on every show.
class Entity : public Framework::EntityLogic {
 public:
  ENGINE_CLONEABLE(Entity)
  Entity() = default;

  // The record of the last show; null after a show without one.
  QZ::EntityData* EntityData() const { return m_EntityData; }
  // The first animator on the object or below it, found at init.
  Engine::Animator* CachedAnimator() const { return m_CachedAnimator.get(); }

 protected:
  Entity(const Entity& other) : EntityLogic(other) {}

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;

  int m_sortingOrder = 0;

 private:
  QZ::EntityData* m_EntityData = nullptr;
  Engine::Ref<Engine::Animator> m_CachedAnimator;
};

}  // namespace QZ
