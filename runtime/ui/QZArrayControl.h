#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace QZ {

// A list of transforms filled in a template. Entries are weak: a destroyed
// transform reads as null.
class QZArrayControl : public Engine::Behaviour {
 public:
  QZArrayControl() = default;
  explicit QZArrayControl(const std::vector<Engine::Transform*>& transforms) {
    for (auto* t : transforms) mValue.emplace_back(t);
  }

  const std::vector<Engine::Ref<Engine::Transform>>& Value() const { return mValue; }
  // Null for an index outside the list or a destroyed transform.
  Engine::Transform* operator[](int index) const {
    return index >= 0 && index < Count() ? mValue[static_cast<size_t>(index)].get() : nullptr;
  }
  int Count() const { return static_cast<int>(mValue.size()); }

  std::vector<Engine::Ref<Engine::Transform>> mValue;

  ENGINE_CLONEABLE(QZArrayControl)
};

}  // namespace QZ
