#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTree.h"

namespace Engine::WorldQuery {

// Every component of type T on objects active in the hierarchy, in tree
// order (roots in order, each subtree depth first, parents before children).
// This order is the hierarchy tie-break of drawing and picking.
template <class T>
std::vector<T*> ActiveComponents() {
  std::vector<T*> found;
  for (const auto& root : SceneTree::Get().roots()) {
    if (!root->activeInHierarchy()) continue;
    root->VisitComponentsInChildren(false, [&found](Component& c) {
      if (auto* t = ComponentCast<T>(&c)) found.push_back(t);
      return true;
    });
  }
  return found;
}

}  // namespace Engine::WorldQuery
