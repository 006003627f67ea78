#pragma once

namespace Engine {

class Behaviour;
class Component;
class GameObject;

// Engine-internal: brings the life-cycle hooks of behaviours in line with
// their state. Each behaviour remembers which hooks it has had, so a refresh
// only calls what is missing (Awake, OnEnable) or what is owed (OnDisable);
// this keeps it correct when a hook changes the tree while a refresh runs.
// Every hook call goes through SafeInvoke.
class Lifecycle {
 public:
  // Every behaviour of the subtree, parents first. Walks a snapshot of
  // handles, so hooks may add, move or destroy objects meanwhile.
  static void Refresh(GameObject& root);
  static void Refresh(Behaviour& behaviour);

  // OnDisable (if enabled) then OnDestroy (if ever awoken) for every
  // behaviour of the subtree, parents first.
  static void NotifyDestroyed(GameObject& root);
  static void NotifyDestroyed(Behaviour& behaviour);

  static void CallStart(Behaviour& behaviour);
  static void CallUpdate(Behaviour& behaviour);
  static void CallLateUpdate(Behaviour& behaviour);
  // Whether Start and Update may run for it now.
  static bool IsLive(const Behaviour& behaviour);
  static bool IsStarted(const Behaviour& behaviour);

  // Whether a hook of `component`, or of any component in the subtree of
  // `root`, is running right now.
  static bool InHook(const Component& component);
  static bool InHook(const GameObject& root);

 private:
  // The one place that calls a hook.
  static void Run(Behaviour& behaviour, void (Behaviour::*hook)());
  // OnDisable if OnEnable ran last; OnDestroy once if Awake ran.
  static void EndEnabled(Behaviour& behaviour);
  static void EndAwoken(Behaviour& behaviour);
};

}  // namespace Engine
