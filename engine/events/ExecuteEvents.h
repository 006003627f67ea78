#pragma once

#include <vector>

#include "engine/core/SafeInvoke.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// Sending one event to the handler components of an object, or of the
// nearest object up the hierarchy that has any.
namespace ExecuteEvents {

// A component takes events while its object is active in the hierarchy and,
// for a behaviour, while it is enabled.
inline bool IsLive(const Component& component) {
  if (component.destroyState() != DestroyState::Alive) return false;
  if (const auto* behaviour = ComponentCast<Behaviour>(&component)) return behaviour->isActiveAndEnabled();
  return component.gameObject()->activeInHierarchy();
}

template <class Handler>
std::vector<Handler*> LiveHandlers(const GameObject* object) {
  std::vector<Handler*> handlers;
  if (object == nullptr) return handlers;
  for (Handler* h : object->GetComponents<Handler>()) {
    if (IsLive(dynamic_cast<const Component&>(*h))) handlers.push_back(h);
  }
  return handlers;
}

template <class Handler>
bool CanHandle(const GameObject* object) {
  return !LiveHandlers<Handler>(object).empty();
}

// `object` or its nearest ancestor with a live Handler; nullptr when none.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
  for (Transform* t = object ? object->transform() : nullptr; t != nullptr; t = t->parent()) {
    if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
  }
  return nullptr;
}

// Calls `call(handler)` on every live Handler of `object`. Handlers are
// collected first and checked again before each call, so a handler may
// destroy or disable the others. Returns whether there was any.
template <class Handler, class Call>
bool Execute(GameObject* object, Call&& call) {
  std::vector<Ref<Component>> handlers;
  for (Handler* h : LiveHandlers<Handler>(object)) handlers.emplace_back(dynamic_cast<Component*>(h));
  for (const Ref<Component>& ref : handlers) {
    Component* component = ref.get();
    if (component == nullptr || !IsLive(*component)) continue;
    Handler* handler = dynamic_cast<Handler*>(component);
    SafeInvoke([&] { call(*handler); });
  }
  return !handlers.empty();
}

// Execute on the nearest handler object from `root` up; returns that object.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* root, Call&& call) {
  GameObject* target = GetEventHandler<Handler>(root);
  if (target != nullptr) Execute<Handler>(target, call);
  return target;
}

}  // namespace ExecuteEvents
}  // namespace Engine
