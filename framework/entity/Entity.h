#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Engine {
class Transform;
}

namespace Framework {

class EntityGroup;
class EntityLogic;

// The framework's side of one entity object: the entity component puts it on
// the entity's root object next to the logic and keeps it with the object
// while the object sits in its group's pool. It knows the current show (id,
// asset, group), the parent and child entities, and passes the component's
// calls on to the logic, each one guarded so that a throwing hook cannot
// break the component.
class Entity final : public Engine::Component {
 public:
  Entity() = default;

  int Id() const { return id_; }
  const std::string& EntityAssetName() const { return assetName_; }
  // The entity's object.
  Engine::GameObject* Handle() const { return gameObject(); }
  Framework::EntityGroup* EntityGroup() const { return group_; }
  EntityLogic* Logic() const { return logic_; }
  // Shown and not on its way out.
  bool IsShown() const { return state_ == State::Showing || state_ == State::Shown; }

 private:
  friend class EntityComponent;
  friend class Framework::EntityGroup;

  enum class State { Hidden, Showing, Shown, Hiding };

  void OnInit(EntityLogic& logic, int entityId, const std::string& assetName, Framework::EntityGroup& group,
              bool needsInit, const std::any& userData);
  void OnRecycle();
  void OnShow(const std::any& userData);
  void OnHide(bool isShutdown, const std::any& userData);
  void OnAttached(Entity& child, Engine::Transform* parentTransform, const std::any& userData);
  void OnDetached(Entity& child, const std::any& userData);
  void OnAttachTo(Entity& parent, Engine::Transform* parentTransform, const std::any& userData);
  void OnDetachFrom(Entity& parent, const std::any& userData);
  void OnUpdate(float elapseSeconds, float realElapseSeconds);

  int id_ = 0;
  std::string assetName_;
  Framework::EntityGroup* group_ = nullptr;
  EntityLogic* logic_ = nullptr;
  State state_ = State::Hidden;
  Engine::Ref<Entity> parent_;
  std::vector<Engine::Ref<Entity>> children_;
  // A hide asked for while the entity was still showing, done right after.
  std::optional<std::any> pendingHide_;
};

}  // namespace Framework
