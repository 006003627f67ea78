#pragma once

#include <any>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Framework {
class EntityLogic;
}

namespace QZ {
class VQXEntityLogic;
}

namespace QZ::Hotfix {

class HFEntityData;

// Base of the layer's entities: a plain object bound to its host entity of
// the main layer, which calls these hooks through its own life cycle.
class HFEntityLogic {
 public:
  virtual ~HFEntityLogic() = default;

  // The host's entity id (0 without a host).
  int Id() const;
  VQXEntityLogic* EntityLogic() const { return m_EntityLogic.get(); }
  Engine::GameObject* gameObject() const { return m_GameObject.get(); }
  Engine::Transform* transform() const { return m_Transform.get(); }

  virtual void OnInit(VQXEntityLogic* host, const std::any& userData);
  // Keeps the user data as mEntityData when it is an HFEntityData.
  virtual void OnShow(const std::any& userData);
  // Returns mEntityData to the pool: the data of a show goes back once.
  virtual void OnHide(bool isShutdown, const std::any& userData);
  virtual void OnAttached(Framework::EntityLogic* /*childEntity*/, Engine::Transform* /*parentTransform*/,
                          const std::any& /*userData*/) {}
  virtual void OnDetached(Framework::EntityLogic* /*childEntity*/, const std::any& /*userData*/) {}
  virtual void OnAttachTo(Framework::EntityLogic* /*parentEntity*/, Engine::Transform* /*parentTransform*/,
                          const std::any& /*userData*/) {}
  virtual void OnDetachFrom(Framework::EntityLogic* /*parentEntity*/, const std::any& /*userData*/) {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  // Asks the main layer's entity component to hide this entity.
  virtual void Hide();

  // Frame-by-frame tasks run on the host and stop with it.
  Engine::TaskHandle StartCoroutine(Engine::Task task);
  void StopCoroutine(Engine::TaskHandle task);
  void StopAllCoroutines();

  HFEntityData* mEntityData = nullptr;

 private:
  Engine::Ref<VQXEntityLogic> m_EntityLogic;
  Engine::Ref<Engine::GameObject> m_GameObject;
  Engine::Ref<Engine::Transform> m_Transform;
};

// A layer entity shown inside a form: on hide it first goes back under its
// entity group's root.
class HFUIEntityLogic : public HFEntityLogic {
 public:
  void OnHide(bool isShutdown, const std::any& userData) override;
};

// The layer's sample entity (type 1, data CustomEntityData).
class CustomEntity : public HFEntityLogic {};

}  // namespace QZ::Hotfix
