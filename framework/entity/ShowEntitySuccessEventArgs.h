#pragma once

#include <any>

#include "engine/core/Object.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityLogicType.h"
#include "framework/event/GameEventArgs.h"

namespace Framework {

// An entity was shown. Fired (queued) by the entity component right after
// the entity's OnShow; it may be hidden again by the time of delivery.
class ShowEntitySuccessEventArgs : public GameEvent<ShowEntitySuccessEventArgs> {
 public:
  int EntityId = 0;
  Framework::EntityLogicType EntityLogicType;
  Engine::Ref<Framework::Entity> Entity;
  // Seconds from the show request to the show.
  float Duration = 0.0f;
  std::any UserData;

  void Clear() override {
    EntityId = 0;
    EntityLogicType = {};
    Entity = nullptr;
    Duration = 0.0f;
    UserData.reset();
  }
};

}  // namespace Framework
