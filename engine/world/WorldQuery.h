#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTree.h"

namespace Engine::WorldQuery {

namespace Detail {

// Depth first through the objects active in the hierarchy.
template <class T>
void Collect(const GameObject& object, std::vector<T*>& found) {
  if (!object.activeSelf() || object.destroyState() != DestroyState::Alive) return;
  object.ForEachComponent<T>([&found](T& c) { found.push_back(&c); });
  const Transform* t = object.transform();
  for (int i = 0; i < t->childCount(); ++i) Collect(*t->GetChild(i)->gameObject(), found);
}

}  // namespace Detail

// Every component of type T on objects active in the hierarchy, in tree
// order (roots in order, each subtree depth first, parents before children).
// This order is the hierarchy tie-break of drawing and picking.
template <class T>
std::vector<T*> ActiveComponents() {
  std::vector<T*> found;
  for (const auto& root : SceneTree::Get().roots()) Detail::Collect(*root, found);
  return found;
}

}  // namespace Engine::WorldQuery
