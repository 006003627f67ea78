#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/base/FrameworkException.h"
#include "framework/pool/ObjectPoolBase.h"

namespace Framework {

// The object-pool component: pools by object type and name, updated (auto
// release) every frame and shut down with the framework.
class ObjectPoolManager : public FrameworkComponent {
 public:
  static constexpr int kPriority = 90;
  ObjectPoolManager() : FrameworkComponent(kPriority) {}
  ~ObjectPoolManager() override { Shutdown(); }

  // Throw FrameworkException when a pool of T with that name exists.
  template <class T>
  ObjectPool<T>* CreateSingleSpawnObjectPool(ObjectPoolOptions options = {}) {
    return Create<T>(std::move(options), false);
  }
  template <class T>
  ObjectPool<T>* CreateMultiSpawnObjectPool(ObjectPoolOptions options = {}) {
    return Create<T>(std::move(options), true);
  }

  template <class T>
  bool HasObjectPool(const std::string& name = {}) const {
    return GetObjectPool<T>(name) != nullptr;
  }
  template <class T>
  ObjectPool<T>* GetObjectPool(const std::string& name = {}) const {
    return static_cast<ObjectPool<T>*>(Find(typeid(T), name));
  }
  template <class T>
  bool DestroyObjectPool(const std::string& name = {}) {
    return Destroy(typeid(T), name);
  }

  int Count() const { return static_cast<int>(pools_.size()); }
  // Every pool lets go of what it can release.
  void Release();
  void ReleaseAllUnused();

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  struct Slot {
    std::type_index type;
    std::unique_ptr<ObjectPoolBase> pool;
  };

  template <class T>
  ObjectPool<T>* Create(ObjectPoolOptions options, bool allowMultiSpawn) {
    if (Find(typeid(T), options.name)) throw FrameworkException("Object pool '" + options.name + "' is already exist.");
    auto pool = std::make_unique<ObjectPool<T>>(std::move(options), allowMultiSpawn);
    ObjectPool<T>* raw = pool.get();
    Add(Slot{std::type_index(typeid(T)), std::move(pool)});
    return raw;
  }
  void Add(Slot slot);
  ObjectPoolBase* Find(const std::type_info& type, const std::string& name) const;
  bool Destroy(const std::type_info& type, const std::string& name);

  std::vector<Slot> pools_;  // by priority, highest first
};

// The name the component registry uses for it.
using ObjectPoolComponent = ObjectPoolManager;

}  // namespace Framework
