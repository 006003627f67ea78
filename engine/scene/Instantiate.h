#pragma once

#include <type_traits>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// Copies `original` with its components and its whole subtree, named
// "<name>(Clone)", as the last child of `parent` (nullptr: a new root). Local
// position, rotation and scale are copied as they are. References between
// objects of the copied tree are remapped (Component::RemapRefs); then the
// copy is awoken and enabled like a new object.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// The same, filling `map` (when given) with every original and its copy.
GameObject* Instantiate(const GameObject& original, Transform* parent, CloneMap* map);

// Copies the object of `original` and returns the copy of the component.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
  CloneMap map;
  Instantiate(*original.gameObject(), parent, &map);
  return dynamic_cast<T*>(map.CopyOf(&original));
}

}  // namespace Engine
