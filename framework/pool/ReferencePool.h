#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/pool/IReference.h"

namespace Framework {

// Counts of one record type's pool, for inspection.
struct ReferencePoolInfo {
  std::string typeName;
  int unusedCount = 0;   // free records waiting in the pool
  int usingCount = 0;    // records acquired and not yet released
  int acquireCount = 0;  // Acquire calls so far
  int releaseCount = 0;  // Release calls so far
  int addCount = 0;      // records ever made
};

// Recycles records by type. The pool owns every record it made: an acquired
// record is lent to the caller until Release gives it back (never delete it).
// Releasing a record the pool did not lend, or one already released, throws
// FrameworkException and leaves the pool as it was.
class ReferencePool {
 public:
  template <class T>
  static T* Acquire() {
    static_assert(std::is_base_of_v<IReference, T>, "pooled records derive from IReference");
    return static_cast<T*>(Acquire(typeid(T), []() -> IReference* { return new T(); }));
  }

  static void Release(IReference* reference);

  // Whether the record is currently lent out by the pool.
  static bool IsAcquired(const IReference* reference);

  template <class T>
  static ReferencePoolInfo GetInfo() {
    return GetInfo(typeid(T));
  }
  static std::vector<ReferencePoolInfo> GetAllInfos();

  // Destroys the free records of every type (lent records stay lent).
  static void ClearAll();

 private:
  using Factory = IReference* (*)();
  static IReference* Acquire(const std::type_info& type, Factory make);
  static ReferencePoolInfo GetInfo(const std::type_info& type);
};

}  // namespace Framework
