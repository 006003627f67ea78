#pragma once

#include <unordered_map>

#include "engine/core/Object.h"

namespace Engine {

// What Instantiate copied: each object and component of the original tree and
// its copy. A cloned component uses it in RemapRefs to point references to
// objects of the original tree at the matching copies; references to objects
// outside the tree stay as they are.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { copies_[original] = copy; }

  // The copy of `original`, or nullptr when it was not part of the tree.
  Object* CopyOf(const Object* original) const {
    const auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
  }

  template <class T>
  void Remap(Ref<T>& ref) const {
    if (T* copy = Mapped(ref.get())) ref = Ref<T>(copy);
  }
  template <class T>
  void Remap(T*& pointer) const {
    if (T* copy = Mapped(pointer)) pointer = copy;
  }

 private:
  template <class T>
  T* Mapped(T* original) const {
    return original ? dynamic_cast<T*>(CopyOf(original)) : nullptr;
  }

  std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace Engine
