/*
 * Drives behaviours through the frame and deletes objects. Register gives a behaviour a slot in a
 * shared list; the update phase runs the Start calls that are due and then Update, and a later
 * phase runs LateUpdate. Destroy requests wait as handles in a queue until cleanup, which runs the
 * hooks, clears the slots and then drops the owning pointer. Emptied slots stay null until
 * CloseHoles packs the list, which must happen between walks.
 */
#include "engine/scene/SceneTree.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

namespace {

// Destroy hooks may destroy more objects; those go in the same cleanup, up to
// this many rounds, and the rest in the next frame's.
constexpr int kMaxCleanupRounds = 16;

bool RefusedAsTransform(const Component& component) {
  if (!ComponentCast<Transform>(&component)) return false;
  Debug::LogError("Destroying the Transform of '" + component.gameObject()->name() +
                  "' is not allowed; destroy the GameObject instead");
  return true;
}

}  // namespace

SceneTree& SceneTree::Get() {
  static SceneTree tree;
  // A static initialiser, so the tree joins the loop once, after it has been built.
  static const bool registered = (Loop::Register(&tree, LoopOrder::Scene), true);
  (void)registered;
  return tree;
}

SceneTree::~SceneTree() { DeleteAll(); }

bool SceneTree::IsPersistent(const GameObject& root) { return root.persistent_; }

void SceneTree::MarkPersistent(GameObject& root) { root.persistent_ = true; }

void SceneTree::Register(Behaviour& behaviour) {
  behaviour.sceneSlot_ = static_cast<int>(behaviours_.size());
  behaviours_.push_back(&behaviour);
}

void SceneTree::Unregister(Behaviour& behaviour) {
  const int slot = behaviour.sceneSlot_;
  // A slot of -1, or one that now holds another behaviour, ends the call here, so a repeated call
  // changes nothing.
  if (slot < 0 || slot >= static_cast<int>(behaviours_.size()) || behaviours_[slot] != &behaviour) return;
  behaviours_[slot] = nullptr;
  behaviour.sceneSlot_ = -1;
  hasHoles_ = true;
}

void SceneTree::UnregisterSubtree(GameObject& object) {
  for (Behaviour* b : object.GetComponentsInChildren<Behaviour>(true)) Unregister(*b);
}

void SceneTree::CloseHoles() {
  if (!hasHoles_) return;
  std::erase(behaviours_, nullptr);
  // The stored slots must follow the move: with A, null, C in the list, C goes from slot 2 to 1.
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->sceneSlot_ = static_cast<int>(i);
  hasHoles_ = false;
}

// --- destruction ---

void SceneTree::QueueDestroy(GameObject& object) {
  // A second request finds the state Pending or Dying and adds no second entry.
  if (object.destroyState_ != DestroyState::Alive) return;
  object.destroyState_ = DestroyState::Pending;
  object.ForgetActiveState(false);
  pending_.emplace_back(&object);
}

void SceneTree::QueueDestroy(Component& component) {
  if (RefusedAsTransform(component) || component.destroyState_ != DestroyState::Alive) return;
  component.destroyState_ = DestroyState::Pending;
  pending_.emplace_back(&component);
}

void SceneTree::DestroyNow(GameObject& object) {
  // Pending passes, since queued objects arrive here in that state; Dying returns, so a destroy
  // hook that destroys the same object again does not start over.
  if (object.destroyState_ == DestroyState::Dying) return;
  object.destroyState_ = DestroyState::Dying;
  object.ForgetActiveState(false);
  const Ref<GameObject> alive(&object);
  Lifecycle::NotifyDestroyed(object);
  // A hook may have deleted the object; after that the reference must not be used.
  if (!alive) return;
  UnregisterSubtree(object);
  object.transform()->DetachFromSiblings();  // the owner goes out of scope here
}

void SceneTree::DestroyNow(Component& component) {
  if (RefusedAsTransform(component) || component.destroyState_ == DestroyState::Dying) return;
  component.destroyState_ = DestroyState::Dying;
  const Ref<Component> alive(&component);
  if (auto* behaviour = ComponentCast<Behaviour>(&component)) {
    Lifecycle::NotifyDestroyed(*behaviour);
    if (!alive) return;
    Unregister(*behaviour);
  }
  std::erase_if(component.gameObject_->components_,
                [&component](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void SceneTree::RunCleanup() {
  for (int round = 0; round < kMaxCleanupRounds && !pending_.empty(); ++round) {
    std::vector<Ref<Object>> batch;
    // Hooks may add to pending_ while the batch is walked, so the walk needs a list of its own.
    batch.swap(pending_);
    for (const Ref<Object>& ref : batch) {
      // An object deleted since it was queued gives null here, and both casts then fail.
      Object* object = ref.get();
      if (auto* g = dynamic_cast<GameObject*>(object)) {
        DestroyNow(*g);
      } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyNow(*c);
      }
    }
  }
  CloseHoles();
}

// --- frame ---

void SceneTree::RunStarts() {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && Lifecycle::IsLive(*b) && !Lifecycle::IsStarted(*b)) Lifecycle::CallStart(*b);
  }
}

void SceneTree::RunUpdates(bool late) {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    // A Start call may have added behaviours within this count; not yet started, they wait for the
    // next RunStarts.
    if (!b || !Lifecycle::IsLive(*b) || !Lifecycle::IsStarted(*b)) continue;
    if (late) {
      Lifecycle::CallLateUpdate(*b);
    } else {
      Lifecycle::CallUpdate(*b);
    }
  }
}

void SceneTree::RunPhase(LoopPhase phase) {
  switch (phase) {
    case LoopPhase::Update:
      CloseHoles();
      RunStarts();
      RunUpdates(false);
      break;
    case LoopPhase::LateUpdate:
      CloseHoles();
      RunUpdates(true);
      break;
    case LoopPhase::Cleanup:
      RunCleanup();
      break;
    default:
      break;
  }
}

void SceneTree::Reset() {
  DeleteAll();
  sceneName_.clear();
}

void SceneTree::DeleteAll() {
  // Slots are reset first, so an Unregister call during the deletion below returns at once.
  for (Behaviour* b : behaviours_) {
    if (b) b->sceneSlot_ = -1;
  }
  behaviours_.clear();
  hasHoles_ = false;
  pending_.clear();
  std::vector<std::unique_ptr<GameObject>> doomed = std::move(roots_);
  roots_.clear();
  doomed.clear();
}

}  // namespace Engine
