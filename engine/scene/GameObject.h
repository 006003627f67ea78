#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform;
class RectTransform;

// A node of the scene tree: a name, an active flag, a layer and an ordered
// list of components, the first of which is always its Transform. Objects are
// owned by the tree (roots by the scene, children by their parent).
class GameObject final : public Object {
 public:
  ~GameObject() override;

  // --- creation ---
  // A new active object with a Transform, last child of `parent` (or a new
  // root of the active scene), at identity local position, rotation and scale.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // The same with a RectTransform.
  static GameObject* CreateUI(std::string name, Transform* parent = nullptr);
  // The first object active in the hierarchy whose path ends with `path`
  // ("Builtin/UI/UICamera"); a leading "/" anchors the path at a root.
  static GameObject* Find(std::string_view path);

  // --- activity ---
  bool activeSelf() const { return activeSelf_; }
  // Active itself and all its ancestors, and not on its way to destruction.
  // Cached until the object, an ancestor or its place in the tree changes.
  bool activeInHierarchy() const;
  void SetActive(bool active);
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  DestroyState destroyState() const { return destroyState_; }

  Transform* transform() const { return transform_; }

  // --- components ---
  // Adds a component built from `args`. It is awoken (and enabled) at once
  // when the object is active. AddComponent<RectTransform>() turns the
  // Transform into a RectTransform; AddComponent<Transform>() is refused.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetOrAddComponent();
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Calls fn(T&) for each component of type T on this object, in order;
  // unlike GetComponents it builds no list. fn must not add or remove
  // components of this object.
  template <class T, class Fn>
  void ForEachComponent(Fn&& fn) const;
  // Searched depth first from this object; objects not active in the
  // hierarchy (and their subtrees) are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its ancestors up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // The visits behind the queries above; `visit` returns false to stop.
  using ComponentVisitor = std::function<bool(Component&)>;
  void VisitComponentsInChildren(bool includeInactive, const ComponentVisitor& visit) const;
  void VisitComponentsInParents(bool includeInactive, const ComponentVisitor& visit) const;

 private:
  friend class Transform;
  friend class SceneTree;
  friend class Lifecycle;
  friend class Cloner;

  explicit GameObject(std::string name);
  static GameObject* Place(std::unique_ptr<GameObject> object, Transform* parent);
  void SetTransform(std::unique_ptr<Transform> transform);
  // Binds a new component to this object and lists it for updates.
  Component* Bind(std::unique_ptr<Component> component);
  // Bind, then run its first hooks when the object is active.
  Component* Attach(std::unique_ptr<Component> component);
  Transform* AddTransformComponent();
  RectTransform* AddRectTransform();
  template <class T>
  T* FindComponent() const;
  // Depth first; children of an inactive object are skipped unless
  // includeInactive. Returns false once the visitor asked to stop.
  static bool VisitSubtree(const GameObject& object, bool includeInactive, const ComponentVisitor& visit);
  // The cached activeInHierarchy of this object and everything below it is
  // to be computed again. An object whose state is not known has only such
  // objects below it, so this stops at one unless `force`.
  void ForgetActiveState(bool force) const;

  std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
  Transform* transform_ = nullptr;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool persistent_ = false;  // survives a scene switch; roots only
  mutable bool activeKnown_ = false;
  mutable bool activeInHierarchy_ = false;
  DestroyState destroyState_ = DestroyState::Alive;
};

// --- templates ---

template <class T>
T* GameObject::FindComponent() const {
  for (const auto& c : components_) {
    if (auto* t = ComponentCast<T>(c.get())) return t;
  }
  return nullptr;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  if constexpr (std::is_same_v<T, Transform>) {
    return AddTransformComponent();
  } else if constexpr (std::is_same_v<T, RectTransform>) {
    return AddRectTransform();
  } else {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
}

template <class T>
T* GameObject::GetOrAddComponent() {
  if (T* existing = GetComponent<T>()) return existing;
  return AddComponent<T>();
}

template <class T>
T* GameObject::GetComponent() const {
  return FindComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
  }
  return found;
}

template <class T, class Fn>
void GameObject::ForEachComponent(Fn&& fn) const {
  for (const auto& c : components_) {
    if (T* t = ComponentCast<T>(c.get())) fn(*t);
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitComponentsInChildren(includeInactive, [&found](Component& c) {
    found = ComponentCast<T>(&c);
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitComponentsInChildren(includeInactive, [&found](Component& c) {
    if (auto* t = ComponentCast<T>(&c)) found.push_back(t);
    return true;
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  T* found = nullptr;
  VisitComponentsInParents(includeInactive, [&found](Component& c) {
    found = ComponentCast<T>(&c);
    return found == nullptr;
  });
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine

#include "engine/scene/Transform.h"
