#pragma once

#include <memory>
#include <vector>

namespace QZ {

// Recycles list objects so that frequent temporary lists do not allocate.
// Free lists are reused last in, first out; the pool has no limit.
template <class T>
class ListPool {
 public:
  using List = std::vector<T>;

  static int Count() { return static_cast<int>(Pool().size()); }

  static std::unique_ptr<List> Spawn() {
    auto& pool = Pool();
    if (pool.empty()) return std::make_unique<List>();
    auto list = std::move(pool.back());
    pool.pop_back();
    return list;
  }

  // Takes the list back and empties it (its capacity is kept for reuse).
  static void Despawn(std::unique_ptr<List> listObject) {
    if (!listObject) return;
    listObject->clear();
    Pool().push_back(std::move(listObject));
  }

  static void Recycle() { Pool().clear(); }

 private:
  static std::vector<std::unique_ptr<List>>& Pool() {
    static std::vector<std::unique_ptr<List>> pool;
    return pool;
  }
};

}  // namespace QZ
