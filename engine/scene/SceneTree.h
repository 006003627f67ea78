#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Loop.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;

// Engine-internal keeper of the active scene: it owns the root objects, keeps
// the behaviours in creation order for the update phases, and runs deferred
// destruction in the frame's cleanup. Game code uses Scene, Destroy and
// Instantiate instead.
//
// Walks over the update list go by index over a length fixed at the start of
// the walk; a behaviour that leaves the list leaves a hole, closed only when
// no walk is running. Behaviours added during a walk wait for the next frame.
class SceneTree final : public LoopSystem {
 public:
  // Registers with the frame loop on first use.
  static SceneTree& Get();
  ~SceneTree() override;

  std::vector<std::unique_ptr<GameObject>>& roots() { return roots_; }
  const std::string& sceneName() const { return sceneName_; }
  void SetSceneName(std::string name) { sceneName_ = std::move(name); }

  static bool IsPersistent(const GameObject& root);
  static void MarkPersistent(GameObject& root);

  void Register(Behaviour& behaviour);
  void Unregister(Behaviour& behaviour);

  // Deferred destruction, run in the cleanup phase.
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  // Runs the disable and destroy hooks of the subtree (or component), then
  // deletes it.
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);

  void RunPhase(LoopPhase phase) override;
  // A new run: every object goes, without hooks.
  void Reset() override;

 private:
  SceneTree() = default;

  void RunStarts();
  void RunUpdates(bool late);
  void RunCleanup();
  void UnregisterSubtree(GameObject& object);
  void CloseHoles();
  void DeleteAll();

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::string sceneName_;
  std::vector<Behaviour*> behaviours_;
  bool hasHoles_ = false;
  std::vector<Ref<Object>> pending_;
};

}  // namespace Engine
