/*
 * Compares the hook flags kept in a behaviour with its present state and calls the hooks that are
 * due. A subtree refresh takes handles to the objects, then refreshes their behaviours one by one;
 * the destroy path walks the same way to end what was begun. Run keeps the behaviour on a shared
 * stack while its hook runs, and InHook searches that stack.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <vector>

#include "engine/core/SafeInvoke.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Tasks.h"

namespace Engine {

namespace {

// Components whose hook is running, innermost last.
std::vector<const Component*>& RunningHooks() {
  static std::vector<const Component*> running;
  return running;
}

// Depth first, with the first child on top of the stack: a root with children A (child A1) and B
// gives root, A, A1, B.
std::vector<Ref<GameObject>> SubtreeSnapshot(GameObject& root) {
  std::vector<Ref<GameObject>> objects;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    objects.emplace_back(object);
    const Transform* t = object->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i)->gameObject());
  }
  return objects;
}

std::vector<Ref<Behaviour>> BehaviourSnapshot(const GameObject& object) {
  std::vector<Ref<Behaviour>> behaviours;
  for (Behaviour* b : object.GetComponents<Behaviour>()) behaviours.emplace_back(b);
  return behaviours;
}

// Behaviours are listed when the walk reaches their object, so one that a hook has just added to a
// later object is still visited; objects added after the start are not.
template <class Fn>
void ForEachBehaviour(GameObject& root, Fn&& fn) {
  for (const Ref<GameObject>& object : SubtreeSnapshot(root)) {
    if (!object) continue;
    for (const Ref<Behaviour>& behaviour : BehaviourSnapshot(*object)) {
      if (behaviour) fn(*behaviour);
    }
  }
}

}  // namespace

void Lifecycle::Run(Behaviour& b, void (Behaviour::*hook)()) {
  auto& running = RunningHooks();
  running.push_back(&b);
  SafeInvoke([&] { (b.*hook)(); });
  running.pop_back();
}

void Lifecycle::Refresh(GameObject& root) {
  ForEachBehaviour(root, [](Behaviour& b) { Refresh(b); });
  // Frame tasks hosted by an object that is no longer active, or by one of
  // its components, end with it; merely disabling a behaviour does not.
  for (const Ref<GameObject>& object : SubtreeSnapshot(root)) {
    if (!object || object->activeInHierarchy()) continue;
    StopAllTasks(*object);
    for (Component* component : object->GetComponents<Component>()) StopAllTasks(*component);
  }
}

void Lifecycle::Refresh(Behaviour& b) {
  if (!b.awoken_) {
    if (b.destroyState() != DestroyState::Alive || !b.gameObject()->activeInHierarchy()) return;
    // Awake may delete the behaviour. The flag goes up before the call, so that a refresh from
    // inside Awake does not run it again.
    const Ref<Behaviour> alive(&b);
    b.awoken_ = true;
    Run(b, &Behaviour::Awake);
    if (!alive) return;
  }
  // Read after Awake, which may have disabled the behaviour or deactivated its object; OnEnable is
  // then not called.
  if (!b.isActiveAndEnabled()) {
    EndEnabled(b);
  } else if (!b.enableCalled_) {
    b.enableCalled_ = true;
    Run(b, &Behaviour::OnEnable);
  }
}

void Lifecycle::EndEnabled(Behaviour& b) {
  if (!b.enableCalled_) return;
  b.enableCalled_ = false;
  Run(b, &Behaviour::OnDisable);
}

void Lifecycle::EndAwoken(Behaviour& b) {
  if (!b.awoken_ || b.destroyCalled_) return;
  b.destroyCalled_ = true;
  Run(b, &Behaviour::OnDestroy);
}

// Two full walks, so the subtree has had its OnDisable calls before the first OnDestroy runs.
void Lifecycle::NotifyDestroyed(GameObject& root) {
  ForEachBehaviour(root, EndEnabled);
  ForEachBehaviour(root, EndAwoken);
}

void Lifecycle::NotifyDestroyed(Behaviour& b) {
  const Ref<Behaviour> alive(&b);
  EndEnabled(b);
  if (alive) EndAwoken(b);
}

void Lifecycle::CallStart(Behaviour& b) {
  b.started_ = true;
  Run(b, &Behaviour::Start);
}

void Lifecycle::CallUpdate(Behaviour& b) { Run(b, &Behaviour::Update); }
void Lifecycle::CallLateUpdate(Behaviour& b) { Run(b, &Behaviour::LateUpdate); }

// Both are needed: the state may have changed while OnDisable is still owed.
bool Lifecycle::IsLive(const Behaviour& b) { return b.enableCalled_ && b.isActiveAndEnabled(); }

bool Lifecycle::IsStarted(const Behaviour& b) { return b.started_; }

bool Lifecycle::InHook(const Component& component) {
  const auto& running = RunningHooks();
  return std::find(running.begin(), running.end(), &component) != running.end();
}

bool Lifecycle::InHook(const GameObject& root) {
  const auto& running = RunningHooks();
  return std::any_of(running.begin(), running.end(), [&root](const Component* c) {
    return c->transform()->IsChildOf(root.transform());
  });
}

}  // namespace Engine
