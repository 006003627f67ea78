#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/pool/ObjectPoolBase.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Framework {

class Entity;
class InstanceObject;

// A named set of entities with its own pool of entity objects. Shown
// entities are listed in the order they were shown; their objects live under
// the group's root while they are not attached elsewhere, and go back there
// when hidden.
class EntityGroup {
 public:
  EntityGroup(const EntityGroup&) = delete;
  EntityGroup& operator=(const EntityGroup&) = delete;
  ~EntityGroup();

  const std::string& Name() const { return name_; }
  Engine::Transform* Root() const;

  // The group's object pool: seconds between automatic clean-ups, objects
  // kept, seconds an unused object is kept, and the pool's priority.
  float InstanceAutoReleaseInterval() const { return options_.autoReleaseInterval; }
  void SetInstanceAutoReleaseInterval(float seconds);
  int InstanceCapacity() const { return options_.capacity; }
  void SetInstanceCapacity(int capacity);
  float InstanceExpireTime() const { return options_.expireTime; }
  void SetInstanceExpireTime(float seconds);
  int InstancePriority() const { return options_.priority; }
  void SetInstancePriority(int priority);

  int EntityCount() const { return static_cast<int>(GetAllEntities().size()); }
  bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
  bool HasEntity(const std::string& entityAssetName) const { return GetEntity(entityAssetName) != nullptr; }
  Entity* GetEntity(int entityId) const;
  // The first shown entity of that asset, or null.
  Entity* GetEntity(const std::string& entityAssetName) const;
  std::vector<Entity*> GetEntities(const std::string& entityAssetName) const;
  std::vector<Entity*> GetAllEntities() const;

 private:
  friend class EntityComponent;

  EntityGroup(std::string name, ObjectPoolOptions options, Engine::GameObject& root);

  ObjectPool<InstanceObject>* InstancePool() const;
  void AddEntity(Entity& entity);
  void RemoveEntity(const Entity& entity);

  std::string name_;
  ObjectPoolOptions options_;
  Engine::Ref<Engine::GameObject> root_;
  // Entities whose object was destroyed read as null and are skipped.
  std::vector<Engine::Ref<Entity>> entities_;
};

}  // namespace Framework
