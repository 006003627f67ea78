/*
 * Keeps the pooled objects in one vector, each with a count of how often it is currently lent.
 * Spawning looks an object up by name, while giving back and releasing look it up by target, so
 * names may repeat but targets may not. Release trims the pool; it runs when a limit changes, when
 * Register or Unspawn finds the pool over capacity, and from Update once enough real time has
 * passed. ReleaseEntry is the single place where an object leaves the pool.
 */
#include "framework/pool/ObjectPoolBase.h"

#include <algorithm>

#include "engine/core/SafeInvoke.h"
#include "engine/time/Time.h"
#include "framework/base/FrameworkException.h"

namespace Framework {

namespace {
double Now() { return Engine::Time::realtimeSinceStartupAsDouble(); }
}  // namespace

ObjectPoolBase::ObjectPoolBase(ObjectPoolOptions options, bool allowMultiSpawn)
    : options_(std::move(options)), allowMultiSpawn_(allowMultiSpawn) {}

ObjectPoolBase::~ObjectPoolBase() { Shutdown(); }

void ObjectPoolBase::SetCapacity(int capacity) {
  if (capacity < 0) throw FrameworkException("Capacity is invalid.");
  options_.capacity = capacity;
  Release();
}

void ObjectPoolBase::SetExpireTime(float seconds) {
  if (seconds < 0.0f) throw FrameworkException("ExpireTime is invalid.");
  options_.expireTime = seconds;
  Release();
}

// Each release path except Shutdown asks this first, so a lent, locked or vetoing object survives
// both expiry and capacity trimming.
bool ObjectPoolBase::CanRelease(const Entry& entry) const {
  return entry.spawnCount == 0 && !entry.object->Locked() && entry.object->CustomCanReleaseFlag();
}

int ObjectPoolBase::CanReleaseCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [this](const Entry& e) { return CanRelease(e); }));
}

ObjectPoolBase::Entry* ObjectPoolBase::FindTarget(void* target) {
  for (Entry& entry : entries_) {
    if (entry.object->Target() == target) return &entry;
  }
  return nullptr;
}

void ObjectPoolBase::Register(std::unique_ptr<ObjectBase> object, bool spawned) {
  if (!object) throw FrameworkException("Object is invalid.");
  // Unspawn and ReleaseObject identify an object by its target alone, so a second entry with the
  // same target could never be reached.
  if (FindTarget(object->Target())) throw FrameworkException("Target of object '" + object->Name() + "' is already pooled.");
  object->lastUseTime_ = Now();
  ObjectBase* raw = object.get();
  entries_.push_back(Entry{std::move(object), spawned ? 1 : 0});
  if (spawned) Engine::SafeInvoke([&] { raw->OnSpawn(); });
  // May free the new object itself: if it was registered unspawned and has the lowest priority of
  // those that can go, it is the first one chosen.
  if (Count() > Capacity()) Release();
}

bool ObjectPoolBase::CanSpawn(const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.object->Name() == name && (allowMultiSpawn_ || e.spawnCount == 0);
  });
}

ObjectBase* ObjectPoolBase::SpawnObject(const std::string& name) {
  for (Entry& entry : entries_) {
    // The first match in vector order is lent, so a multi-spawn pool hands out the same object
    // again even if others share its name.
    if (entry.object->Name() != name || (!allowMultiSpawn_ && entry.spawnCount > 0)) continue;
    ++entry.spawnCount;
    entry.object->lastUseTime_ = Now();
    ObjectBase* object = entry.object.get();
    Engine::SafeInvoke([&] { object->OnSpawn(); });
    return object;
  }
  return nullptr;
}

void ObjectPoolBase::Unspawn(void* target) {
  Entry* entry = FindTarget(target);
  if (!entry) throw FrameworkException("Target is not in object pool '" + Name() + "'.");
  if (entry->spawnCount == 0) throw FrameworkException("Object '" + entry->object->Name() + "' is not spawned.");
  // In a multi-spawn pool the object stays lent until each spawn has been matched: after two
  // spawns, the first Unspawn leaves the count at 1.
  --entry->spawnCount;
  entry->object->lastUseTime_ = Now();
  ObjectBase* object = entry->object.get();
  Engine::SafeInvoke([&] { object->OnUnspawn(); });
  if (Count() > Capacity() && entry->spawnCount == 0) Release();
}

void ObjectPoolBase::ReleaseEntry(size_t index, bool isShutdown) {
  // The entry is removed before the hook runs, so Count is already lower and the object can no
  // longer be spawned while it frees its target. The object itself is destroyed on return.
  std::unique_ptr<ObjectBase> object = std::move(entries_[index].object);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  Engine::SafeInvoke([&] { object->Release(isShutdown); });
}

bool ObjectPoolBase::ReleaseObject(void* target) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].object->Target() != target) continue;
    if (!CanRelease(entries_[i])) return false;
    ReleaseEntry(i, false);
    return true;
  }
  return false;
}

void ObjectPoolBase::Release() {
  // Any release pass, also one asked for by hand, restarts the wait for the next automatic one.
  autoReleaseTime_ = 0.0f;
  // At time 100 with an expire time of 60 the limit is 40, so objects last used at 40 or earlier
  // go. The default expire time puts the limit far below zero, and nothing expires.
  const double expireBefore = Now() - static_cast<double>(options_.expireTime);
  // Walks backwards because erasing an entry shifts only those behind it, which have been visited
  // already.
  for (size_t i = entries_.size(); i-- > 0;) {
    if (CanRelease(entries_[i]) && entries_[i].object->lastUseTime_ <= expireBefore) ReleaseEntry(i, false);
  }
  // With capacity 2 and four free objects of priority/last use 0/50, 0/30, 5/10 and 5/20, the
  // first round frees 0/30 and the second 0/50; the older but more important 5/10 stays.
  while (Count() > Capacity()) {
    auto victim = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!CanRelease(*it)) continue;
      if (victim == entries_.end() || it->object->Priority() < victim->object->Priority() ||
          (it->object->Priority() == victim->object->Priority() &&
           it->object->lastUseTime_ < victim->object->lastUseTime_)) {
        victim = it;
      }
    }
    // Whatever is left is lent, locked or vetoed, so the pool stays over capacity until a later
    // pass.
    if (victim == entries_.end()) break;
    ReleaseEntry(static_cast<size_t>(victim - entries_.begin()), false);
  }
}

// Ignores expire time and capacity, unlike Release.
void ObjectPoolBase::ReleaseAllUnused() {
  autoReleaseTime_ = 0.0f;
  for (size_t i = entries_.size(); i-- > 0;) {
    if (CanRelease(entries_[i])) ReleaseEntry(i, false);
  }
}

void ObjectPoolBase::Update(float, float realElapseSeconds) {
  autoReleaseTime_ += realElapseSeconds;
  if (autoReleaseTime_ >= options_.autoReleaseInterval) Release();
}

void ObjectPoolBase::Shutdown() {
  while (!entries_.empty()) ReleaseEntry(entries_.size() - 1, true);
}

}  // namespace Framework
