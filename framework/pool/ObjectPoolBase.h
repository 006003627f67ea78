#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/pool/ObjectBase.h"

namespace Framework {

struct ObjectPoolOptions {
  std::string name;
  int capacity = std::numeric_limits<int>::max();
  float expireTime = std::numeric_limits<float>::max();  // seconds unused before an object may go
  float autoReleaseInterval = std::numeric_limits<float>::max();  // seconds between automatic Release
  int priority = 0;
};

// A pool of objects by name. Single-spawn pools lend each object to one user
// at a time; multi-spawn pools lend it to any number. Release frees unused,
// unlocked objects: the expired ones, then as many as the pool holds over its
// capacity (lowest priority, then longest unused, first).
class ObjectPoolBase {
 public:
  ObjectPoolBase(ObjectPoolOptions options, bool allowMultiSpawn);
  virtual ~ObjectPoolBase();
  ObjectPoolBase(const ObjectPoolBase&) = delete;
  ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

  const std::string& Name() const { return options_.name; }
  bool AllowMultiSpawn() const { return allowMultiSpawn_; }
  int Count() const { return static_cast<int>(entries_.size()); }
  int CanReleaseCount() const;
  int Capacity() const { return options_.capacity; }
  void SetCapacity(int capacity);
  float ExpireTime() const { return options_.expireTime; }
  void SetExpireTime(float seconds);
  float AutoReleaseInterval() const { return options_.autoReleaseInterval; }
  void SetAutoReleaseInterval(float seconds) { options_.autoReleaseInterval = seconds; }
  int Priority() const { return options_.priority; }
  void SetPriority(int priority) { options_.priority = priority; }

  // Throws FrameworkException for a null object or a target already pooled.
  void Register(std::unique_ptr<ObjectBase> object, bool spawned);
  bool CanSpawn(const std::string& name = {}) const;
  // Null when no object of that name can be lent.
  ObjectBase* SpawnObject(const std::string& name = {});
  // Throws FrameworkException for a target that is not pooled or not lent.
  void Unspawn(void* target);
  // Frees one unused object at once; false when it is lent, locked or unknown.
  bool ReleaseObject(void* target);
  void Release();
  void ReleaseAllUnused();

  void Update(float elapseSeconds, float realElapseSeconds);
  // Frees every object (lent or not) as a shutdown.
  void Shutdown();

 private:
  struct Entry {
    std::unique_ptr<ObjectBase> object;
    int spawnCount = 0;
  };
  bool CanRelease(const Entry& entry) const;
  Entry* FindTarget(void* target);
  void ReleaseEntry(size_t index, bool isShutdown);

  ObjectPoolOptions options_;
  bool allowMultiSpawn_;
  std::vector<Entry> entries_;
  float autoReleaseTime_ = 0.0f;
};

// The typed face of a pool of T (T derives from ObjectBase).
template <class T>
class ObjectPool final : public ObjectPoolBase {
 public:
  using ObjectPoolBase::ObjectPoolBase;
  void Register(std::unique_ptr<T> object, bool spawned) { ObjectPoolBase::Register(std::move(object), spawned); }
  T* Spawn(const std::string& name = {}) { return static_cast<T*>(SpawnObject(name)); }
};

}  // namespace Framework
