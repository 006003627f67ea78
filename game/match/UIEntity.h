#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/world/ParticleSystem.h"
#include "runtime/entity/Entity.h"

namespace QZ::Main {

class UIEntityData;

// An entity shown inside a form (its record a UIEntityData naming the
// form): it moves under the form's node, onto the "UI" layer, and lifts the
// sorting orders of its particle renderers and canvases by the order of the
// canvas that holds the form, so that it draws above the form. Despawn puts
// all of that back and hides it.
class UIEntity : public QZ::Entity {
 public:
  ENGINE_CLONEABLE(UIEntity)
  UIEntity() = default;

  UIEntityData* UIData = nullptr;
  int changeOrder = 0;
  std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> ParticleRenderers;
  std::vector<Engine::Ref<Engine::Canvas>> Canvas;
  Engine::Ref<Engine::RectTransform> rectTransform;

  // Back under the entity group, out of the form's list, hidden, orders restored.
  void Despawn();

 protected:
  UIEntity(const UIEntity& other) : QZ::Entity(other) {}
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  void ShiftOrders(int by);
};

}  // namespace QZ::Main
