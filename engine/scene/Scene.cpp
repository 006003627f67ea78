/*
 * Sorts the tree's roots by their persistent mark into new lists of unowned pointers, and switches
 * scenes through the tree's destroy queue.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

namespace {

std::vector<GameObject*> RootsWhere(bool persistent) {
  std::vector<GameObject*> roots;
  for (const auto& root : SceneTree::Get().roots()) {
    if (SceneTree::IsPersistent(*root) == persistent) roots.push_back(root.get());
  }
  return roots;
}

}  // namespace

const std::string& Scene::name() { return SceneTree::Get().sceneName(); }

std::vector<GameObject*> Scene::Roots() { return RootsWhere(false); }

std::vector<GameObject*> Scene::PersistentRoots() { return RootsWhere(true); }

void Scene::SwitchTo(std::string name) {
  SceneTree& tree = SceneTree::Get();
  // The old roots stay until cleanup; roots added after this loop are not queued, so the new scene
  // can be filled at once.
  for (GameObject* root : Roots()) tree.QueueDestroy(*root);
  tree.SetSceneName(std::move(name));
}

void DontDestroyOnLoad(GameObject* object) {
  if (object) SceneTree::MarkPersistent(*object->transform()->root()->gameObject());
}

}  // namespace Engine
