/*
 * Recycles records in one collection per concrete type, shared by the whole program. A record
 * moves from unused to lent in Acquire and back in Release, and the pool owns it in both places;
 * callers only get a raw pointer. Clear runs on the way back, so Acquire can hand out a waiting
 * record as it is.
 */
#include "framework/pool/ReferencePool.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "framework/base/FrameworkException.h"

namespace Framework {

namespace {

struct Collection {
  std::vector<std::unique_ptr<IReference>> unused;
  // Keyed by address, which lets IsAcquired recognise a record that was never lent or has already
  // come back.
  std::unordered_map<const IReference*, std::unique_ptr<IReference>> lent;
  ReferencePoolInfo info;
};

std::unordered_map<std::type_index, Collection>& Collections() {
  static std::unordered_map<std::type_index, Collection> collections;
  return collections;
}

Collection& CollectionOf(const std::type_info& type) {
  // Creates the collection on first use. The reference stays valid when other types are added
  // later, since an unordered_map does not move its elements.
  Collection& collection = Collections()[std::type_index(type)];
  if (collection.info.typeName.empty()) collection.info.typeName = type.name();
  return collection;
}

void Refresh(Collection& collection) {
  collection.info.unusedCount = static_cast<int>(collection.unused.size());
  collection.info.usingCount = static_cast<int>(collection.lent.size());
}

}  // namespace

IReference* ReferencePool::Acquire(const std::type_info& type, Factory make) {
  Collection& collection = CollectionOf(type);
  std::unique_ptr<IReference> reference;
  if (collection.unused.empty()) {
    reference.reset(make());
    // Counts new records only: Acquire, Release, Acquire ends with addCount 1, acquireCount 2 and
    // releaseCount 1.
    ++collection.info.addCount;
  } else {
    reference = std::move(collection.unused.back());
    collection.unused.pop_back();
  }
  // Taken before the move below, which leaves reference empty.
  IReference* raw = reference.get();
  collection.lent.emplace(raw, std::move(reference));
  ++collection.info.acquireCount;
  Refresh(collection);
  return raw;
}

void ReferencePool::Release(IReference* reference) {
  if (!IsAcquired(reference)) {
    throw FrameworkException(reference ? std::string("Reference of type '") + typeid(*reference).name() +
                                             "' was not acquired from the pool or is already released."
                                       : std::string("Reference is invalid."));
  }
  // Cannot fail, because IsAcquired has just found the collection under this same dynamic type.
  Collection& collection = Collections().at(std::type_index(typeid(*reference)));
  reference->Clear();  // still lent if Clear throws
  // Looked up after Clear, since a Clear that acquires further records of this type could rehash
  // the map and invalidate an earlier iterator.
  auto lent = collection.lent.find(reference);
  collection.unused.push_back(std::move(lent->second));
  collection.lent.erase(lent);
  ++collection.info.releaseCount;
  Refresh(collection);
}

// typeid reads the record itself, so a non-null pointer must refer to a living one; a released
// record still waiting in the pool gives false.
bool ReferencePool::IsAcquired(const IReference* reference) {
  if (!reference) return false;
  auto found = Collections().find(std::type_index(typeid(*reference)));
  return found != Collections().end() && found->second.lent.count(reference) > 0;
}

ReferencePoolInfo ReferencePool::GetInfo(const std::type_info& type) {
  auto found = Collections().find(std::type_index(type));
  // Uses find so that asking about a type does not create a collection for it; an unknown type
  // reports zero counts.
  if (found == Collections().end()) return ReferencePoolInfo{type.name()};
  return found->second.info;
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllInfos() {
  std::vector<ReferencePoolInfo> infos;
  for (const auto& [type, collection] : Collections()) infos.push_back(collection.info);
  return infos;
}

void ReferencePool::ClearAll() {
  for (auto& [type, collection] : Collections()) {
    // The running totals are kept, so addCount can afterwards exceed the records still in
    // existence.
    collection.unused.clear();
    Refresh(collection);
  }
}

}  // namespace Framework
