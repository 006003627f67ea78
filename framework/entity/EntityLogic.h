#pragma once

#include <any>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Engine {
class Transform;
}

namespace Framework {

class Entity;

// Base of the logic of an entity: a behaviour on the entity's root object.
// ShowEntity names the class (EntityLogicType) and puts it on the object, or
// takes the one the template already carries.
//
// The entity component drives the hooks: OnInit once per object, then for
// every show OnShow ... OnHide, with OnUpdate every frame while shown and the
// attach hooks as entities are attached to each other; the hidden object
// goes back to its group's pool with OnRecycle and may be shown again later
// without a new OnInit. Overrides call the base version first.
class EntityLogic : public Engine::Behaviour {
 public:
  // The framework's side of this entity: id, asset, group, relations.
  Framework::Entity* Entity() const { return entity_; }
  int Id() const;
  // True between OnShow and OnHide.
  bool Available() const { return available_; }
  // Shown: the entity's object is active.
  bool Visible() const { return available_ && visible_; }
  void SetVisible(bool visible);
  const std::string& Name() const;
  void SetName(std::string name);

 protected:
  EntityLogic() = default;
  // A copy (Instantiate) is a fresh entity that has not been initialised.
  EntityLogic(const EntityLogic& other) : Behaviour(other) {}

  // The base notes the object's layer, which every hide restores.
  virtual void OnInit(const std::any& userData);
  virtual void OnRecycle() {}
  virtual void OnShow(const std::any& userData);
  virtual void OnHide(bool isShutdown, const std::any& userData);
  // A child entity was attached to this one under parentTransform.
  virtual void OnAttached(EntityLogic* /*childEntity*/, Engine::Transform* /*parentTransform*/,
                          const std::any& /*userData*/) {}
  virtual void OnDetached(EntityLogic* /*childEntity*/, const std::any& /*userData*/) {}
  // This entity was attached to a parent; the base moves it under parentTransform.
  virtual void OnAttachTo(EntityLogic* parentEntity, Engine::Transform* parentTransform, const std::any& userData);
  // The base moves it back under its group's root.
  virtual void OnDetachFrom(EntityLogic* parentEntity, const std::any& userData);
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  // Shows or hides the entity; the base switches the object's active flag.
  virtual void InternalSetVisible(bool visible);

 private:
  friend class Framework::Entity;

  Framework::Entity* entity_ = nullptr;
  int originalLayer_ = 0;
  bool available_ = false;
  bool visible_ = false;
};

}  // namespace Framework
