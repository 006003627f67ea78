/*
 * Owns the pools and finds them by the pair of object type and name, passing updates, releases and
 * shutdown on to each. Pools are taken out of the list before they are shut down, so release hooks
 * that run meanwhile no longer find them here.
 */
#include "framework/pool/ObjectPoolManager.h"

#include <algorithm>

namespace Framework {

void ObjectPoolManager::Add(Slot slot) {
  const int priority = slot.pool->Priority();
  // Inserts before the first pool of lower priority, so equals keep their order of creation:
  // adding a 5 to 10, 5, 3 places it between 5 and 3.
  const auto pos = std::find_if(pools_.begin(), pools_.end(),
                                [priority](const Slot& s) { return s.pool->Priority() < priority; });
  pools_.insert(pos, std::move(slot));
}

ObjectPoolBase* ObjectPoolManager::Find(const std::type_info& type, const std::string& name) const {
  for (const Slot& slot : pools_) {
    // GetObjectPool casts the result to ObjectPool<T> unchecked and relies on this type match,
    // because Create files each pool under its own T.
    if (slot.type == std::type_index(type) && slot.pool->Name() == name) return slot.pool.get();
  }
  return nullptr;
}

bool ObjectPoolManager::Destroy(const std::type_info& type, const std::string& name) {
  const auto found = std::find_if(pools_.begin(), pools_.end(), [&](const Slot& s) {
    return s.type == std::type_index(type) && s.pool->Name() == name;
  });
  if (found == pools_.end()) return false;
  std::unique_ptr<ObjectPoolBase> pool = std::move(found->pool);
  pools_.erase(found);
  pool->Shutdown();
  return true;
}

void ObjectPoolManager::Release() {
  for (Slot& slot : pools_) slot.pool->Release();
}

void ObjectPoolManager::ReleaseAllUnused() {
  for (Slot& slot : pools_) slot.pool->ReleaseAllUnused();
}

void ObjectPoolManager::Update(float elapseSeconds, float realElapseSeconds) {
  // Goes by index because a release hook may create a pool, and the insertion would invalidate
  // iterators.
  for (size_t i = 0; i < pools_.size(); ++i) pools_[i].pool->Update(elapseSeconds, realElapseSeconds);
}

void ObjectPoolManager::Shutdown() {
  // Leaves pools_ empty, so the second call from the destructor finds nothing to do.
  std::vector<Slot> pools;
  pools.swap(pools_);
  for (Slot& slot : pools) slot.pool->Shutdown();
}

}  // namespace Framework
