/*
 * Holds the references to a group's shown entities and the settings of its object pool.
 * EntityComponent adds an entity before its OnShow and removes it during the hide, and the lookups
 * search the list in that order. The pool belongs to the ObjectPoolManager and is found by
 * options_.name whenever it is needed. References are dropped on removal, and those to destroyed
 * entities are skipped until then.
 */
#include "framework/entity/EntityGroup.h"

#include <vector>

#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/entity/Entity.h"
#include "framework/ui/InstanceObject.h"
#include "framework/pool/ObjectPoolManager.h"

namespace Framework {

EntityGroup::EntityGroup(std::string name, ObjectPoolOptions options, Engine::GameObject& root)
    : name_(std::move(name)), options_(std::move(options)), root_(&root) {}

EntityGroup::~EntityGroup() {
  // The pool is removed before the root that its hidden objects sit under. If the manager is
  // already gone, only the root is destroyed.
  if (auto* pools = FrameworkEntry::GetComponent<ObjectPoolManager>()) {
    pools->DestroyObjectPool<InstanceObject>(options_.name);
  }
  Engine::Destroy(root_);
}

Engine::Transform* EntityGroup::Root() const {
  Engine::GameObject* root = root_.get();
  return root ? root->transform() : nullptr;
}

// Looked up on each call instead of cached, so callers get null rather than a stale pointer once
// the manager is gone.
ObjectPool<InstanceObject>* EntityGroup::InstancePool() const {
  auto* pools = FrameworkEntry::GetComponent<ObjectPoolManager>();
  return pools ? pools->GetObjectPool<InstanceObject>(options_.name) : nullptr;
}

void EntityGroup::SetInstanceAutoReleaseInterval(float seconds) {
  // Stored first, so the getter returns the new value even without a pool to pass it to. The other
  // three setters work the same way.
  options_.autoReleaseInterval = seconds;
  if (auto* pool = InstancePool()) pool->SetAutoReleaseInterval(seconds);
}

void EntityGroup::SetInstanceCapacity(int capacity) {
  options_.capacity = capacity;
  if (auto* pool = InstancePool()) pool->SetCapacity(capacity);
}

void EntityGroup::SetInstanceExpireTime(float seconds) {
  options_.expireTime = seconds;
  if (auto* pool = InstancePool()) pool->SetExpireTime(seconds);
}

void EntityGroup::SetInstancePriority(int priority) {
  options_.priority = priority;
  if (auto* pool = InstancePool()) pool->SetPriority(priority);
}

Entity* EntityGroup::GetEntity(int entityId) const {
  for (const auto& entity : entities_) {
    if (entity && entity->Id() == entityId) return entity.get();
  }
  return nullptr;
}

Entity* EntityGroup::GetEntity(const std::string& entityAssetName) const {
  for (const auto& entity : entities_) {
    if (entity && entity->EntityAssetName() == entityAssetName) return entity.get();
  }
  return nullptr;
}

std::vector<Entity*> EntityGroup::GetEntities(const std::string& entityAssetName) const {
  std::vector<Entity*> found;
  for (const auto& entity : entities_) {
    if (entity && entity->EntityAssetName() == entityAssetName) found.push_back(entity.get());
  }
  return found;
}

std::vector<Entity*> EntityGroup::GetAllEntities() const {
  std::vector<Entity*> found;
  for (const auto& entity : entities_) {
    if (entity) found.push_back(entity.get());
  }
  return found;
}

void EntityGroup::AddEntity(Entity& entity) { entities_.emplace_back(&entity); }

void EntityGroup::RemoveEntity(const Entity& entity) {
  // Each removal also clears out references whose entity was destroyed.
  std::erase_if(entities_, [&](const Engine::Ref<Entity>& e) { return !e || e.get() == &entity; });
}

}  // namespace Framework
