/*
 * Builds scene objects, places them in the tree, finds them by path and walks their components.
 * Creating an object, switching it on or off and attaching a behaviour all end in
 * Lifecycle::Refresh, once the tree and flags are up to date. Searches and walks rely on a cached
 * active state, which is filled on demand from an object upwards and dropped from an object
 * downwards.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

namespace {

const GameObject* ParentOf(const GameObject& object) {
  const Transform* parent = object.transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

// The part of the active state that ignores ancestors; an object waiting for destruction counts as
// inactive even though its flag is still set.
bool SelfActive(const GameObject& object) {
  return object.activeSelf() && object.destroyState() == DestroyState::Alive;
}

// The first object named `head` whose `rest` path leads to an active object,
// searched depth first through active objects.
Transform* FindActive(GameObject& object, std::string_view head, std::string_view rest, bool rootsOnly) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == head) {
    // A matching name whose remaining path fails does not end the search: for "A/B" in a tree
    // A/A/B, the outer A has no child B, so the walk goes on and succeeds at the inner A.
    Transform* found = object.transform()->Find(rest);
    if (found && found->gameObject()->activeInHierarchy()) return found;
  }
  if (rootsOnly) return nullptr;
  const Transform* t = object.transform();
  for (int i = 0; i < t->childCount(); ++i) {
    if (Transform* found = FindActive(*t->GetChild(i)->gameObject(), head, rest, false)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() {
  // Children go before this object's components, the Transform last. They
  // leave the list first, so a destructor that looks at the tree finds no
  // half-deleted entries.
  if (transform_) {
    std::vector<std::unique_ptr<GameObject>> children = std::move(transform_->children_);
    transform_->children_.clear();
    children.clear();
  }
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  object->SetTransform(std::unique_ptr<Transform>(new Transform()));
  return Place(std::move(object), parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  object->SetTransform(std::unique_ptr<Transform>(new RectTransform()));
  return Place(std::move(object), parent);
}

// Refresh comes last, so that hooks find the object already in its place with no stale cached
// state.
GameObject* GameObject::Place(std::unique_ptr<GameObject> object, Transform* parent) {
  GameObject* raw = object.get();
  raw->transform_->parent_ = parent;
  raw->transform_->Siblings().push_back(std::move(object));
  // A tree built off the scene (Instantiate) may have cached its state there.
  raw->ForgetActiveState(true);
  raw->transform_->InvalidateWorldBelow(true);
  Lifecycle::Refresh(*raw);
  return raw;
}

GameObject* GameObject::Find(std::string_view path) {
  const bool rootsOnly = path.starts_with('/');
  if (rootsOnly) path.remove_prefix(1);
  // "/Builtin/UI/UICamera" searches roots only, with head "Builtin" and rest "UI/UICamera".
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  if (head.empty()) return nullptr;
  // Copy: the roots list is not to be held across user code, and cheap.
  std::vector<GameObject*> roots;
  for (const auto& root : SceneTree::Get().roots()) roots.push_back(root.get());
  for (GameObject* root : roots) {
    if (Transform* found = FindActive(*root, head, rest, rootsOnly)) return found->gameObject();
  }
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  if (!activeKnown_) {
    const GameObject* parent = ParentOf(*this);
    // An object inactive by itself is settled without asking its parent, so a false cached this
    // way holds whatever the ancestors do.
    activeInHierarchy_ = SelfActive(*this) && (parent == nullptr || parent->activeInHierarchy());
    activeKnown_ = true;
  }
  return activeInHierarchy_;
}

void GameObject::ForgetActiveState(bool force) const {
  if (!activeKnown_ && !force) return;
  activeKnown_ = false;
  for (const auto& child : transform_->children_) child->ForgetActiveState(force);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Dropped before Refresh, which would otherwise work from the old state.
  ForgetActiveState(false);
  Lifecycle::Refresh(*this);
}

void GameObject::SetTransform(std::unique_ptr<Transform> transform) {
  transform->gameObject_ = this;
  // Repointed before slot 0 is overwritten below, because that assignment deletes the previous
  // Transform.
  transform_ = transform.get();
  if (components_.empty()) {
    components_.push_back(std::move(transform));
  } else {
    components_.front() = std::move(transform);
  }
}

Component* GameObject::Bind(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (auto* behaviour = ComponentCast<Behaviour>(raw)) SceneTree::Get().Register(*behaviour);
  return raw;
}

// Only behaviours have hooks to run; other components are merely bound.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = Bind(std::move(component));
  if (auto* behaviour = ComponentCast<Behaviour>(raw)) Lifecycle::Refresh(*behaviour);
  return raw;
}

Transform* GameObject::AddTransformComponent() {
  Debug::LogWarning("AddComponent<Transform>: '" + name() + "' already has a Transform");
  return transform_;
}

RectTransform* GameObject::AddRectTransform() {
  if (auto* existing = ComponentCast<RectTransform>(transform_)) {
    Debug::LogWarning("AddComponent<RectTransform>: '" + name() + "' already has a RectTransform");
    return existing;
  }
  auto rect = std::unique_ptr<RectTransform>(new RectTransform());
  RectTransform* raw = rect.get();
  // Must precede SetTransform, which deletes the Transform being read here.
  rect->TakeOver(*transform_);
  SetTransform(std::move(rect));
  return raw;
}

bool GameObject::VisitSubtree(const GameObject& object, bool includeInactive, const ComponentVisitor& visit) {
  // Testing the object's own state is enough, since the walk only gets here through ancestors that
  // passed. Returning true skips this subtree but lets the siblings be visited.
  if (!includeInactive && !SelfActive(object)) return true;
  // By index: a visitor may add components (they are visited too).
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (!visit(*object.components_[i])) return false;
  }
  const Transform* t = object.transform();
  for (int i = 0; i < t->childCount(); ++i) {
    if (!VisitSubtree(*t->GetChild(i)->gameObject(), includeInactive, visit)) return false;
  }
  return true;
}

void GameObject::VisitComponentsInChildren(bool includeInactive, const ComponentVisitor& visit) const {
  // Covers the ancestors above the starting object, which VisitSubtree never looks at.
  if (!includeInactive && !activeInHierarchy()) return;
  VisitSubtree(*this, includeInactive, visit);
}

void GameObject::VisitComponentsInParents(bool includeInactive, const ComponentVisitor& visit) const {
  for (const GameObject* g = this; g; g = ParentOf(*g)) {
    // Skips rather than stops, because an inactive object can still have active ancestors.
    if (!includeInactive && !g->activeInHierarchy()) continue;
    // Walks a copy of the list, so components added by the visitor do not disturb the loop and are
    // not visited.
    for (Component* c : g->GetComponents<Component>()) {
      if (!visit(*c)) return;
    }
  }
}

}  // namespace Engine
