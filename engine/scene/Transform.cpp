/*
 * Keeps an object's place in the tree and computes its world placement from local values. A change
 * marks the transform and its descendants stale; World rebuilds on demand, parent before child,
 * and caches the result. A stale transform has no fresh descendant, so marking can stop at the
 * first stale one. Child lists, or the scene's roots, own the objects, while parent_ is a plain
 * back pointer that must be kept in step with them.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

namespace {

// Component-wise a / b, leaving an axis at 0 where b is 0.
Vector3 DivideScale(Vector3 a, Vector3 b) {
  const auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

void Transform::TakeOver(Transform& other) {
  // Set before the position below, because a RectTransform measures its position from the parent's
  // rect.
  parent_ = other.parent_;
  children_ = std::move(other.children_);
  other.children_.clear();
  for (const auto& child : children_) child->transform_->parent_ = this;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  SetLocalPosition(other.localPosition());
  // The children were placed against the old transform (and, under a
  // RectTransform, are anchored in its rect now).
  InvalidateWorldBelow(true);
}

void Transform::InvalidateWorld() { InvalidateWorldBelow(false); }

// With force the marking goes on past stale transforms, to reach children that were adopted while
// still fresh.
void Transform::InvalidateWorldBelow(bool force) {
  if (worldStale_ && !force) return;
  worldStale_ = true;
  for (const auto& child : children_) child->transform_->InvalidateWorldBelow(force);
}

const Transform::WorldPlacement& Transform::World() const {
  if (!worldStale_) return world_;
  RefreshLayout();
  const AffineMatrix local = AffineMatrix::TRS(localPosition(), localRotation_, localScale_);
  if (parent_ == nullptr) {
    world_ = {local, localRotation_, localScale_};
  } else {
    const WorldPlacement& above = parent_->World();
    // The parent stands on the left, so the local placement applies first. Scales multiply by
    // axis: 2 above and 3 here give 6.
    world_ = {above.matrix * local, above.rotation * localRotation_, Vector3::Scale(above.scale, localScale_)};
  }
  worldStale_ = false;
  return world_;
}

// --- tree ---

std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const {
  return parent_ ? parent_->children_ : SceneTree::Get().roots();
}

int Transform::IndexInSiblings() const {
  const auto& siblings = Siblings();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == gameObject()) return static_cast<int>(i);
  }
  return -1;  // an object still being built by Instantiate, or being deleted
}

// Leaves parent_ as it was. The caller now owns the object, and dropping the result deletes it;
// null means it was in no list.
std::unique_ptr<GameObject> Transform::DetachFromSiblings() {
  const int index = IndexInSiblings();
  if (index < 0) return nullptr;
  auto& siblings = Siblings();
  std::unique_ptr<GameObject> owned = std::move(siblings[static_cast<size_t>(index)]);
  siblings.erase(siblings.begin() + index);
  return owned;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("SetParent: '" + gameObject()->name() + "' cannot be put under itself or its own child '" +
                    parent->gameObject()->name() + "'");
    return;
  }
  // Read before the link changes, while the old parent still counts.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  std::unique_ptr<GameObject> owned = DetachFromSiblings();
  if (!owned) {
    Debug::LogError("SetParent: '" + gameObject()->name() + "' is not in the scene tree");
    return;
  }
  // Siblings() depends on parent_, so the new parent must be set between taking the object out and
  // adding it.
  parent_ = parent;
  Siblings().push_back(std::move(owned));
  if (parent) gameObject()->persistent_ = false;
  InvalidateWorld();
  gameObject()->ForgetActiveState(false);

  if (worldPositionStays) {
    SetRotation(worldRotation);
    // A world scale of 6 under a parent scale of 2 becomes 3; an axis where the parent has 0
    // becomes 0.
    SetLocalScale(parent ? DivideScale(worldScale, parent->lossyScale()) : worldScale);
    SetPosition(worldPosition);
  }
  // Comes last, because hooks may change the tree or delete this object.
  Lifecycle::Refresh(*gameObject());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of " +
                    std::to_string(childCount()) + " under '" + gameObject()->name() + "'");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const { return std::max(IndexInSiblings(), 0); }

void Transform::SetSiblingIndex(int index) {
  const int from = IndexInSiblings();
  if (from < 0) return;
  auto& siblings = Siblings();
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  const auto first = siblings.begin();
  if (from < to) {
    // With A B C D, moving index 1 to 3 gives A C D B; the other branch, 3 to 1, gives A D B C.
    // The siblings in between shift by one and keep their order.
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else if (to < from) {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

// Empty steps are skipped, so a//b equals a/b, and an empty path returns this transform. Takes the
// first child of a given name and does not go back to try a namesake.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step.empty()) continue;
    const auto& children = current->children_;
    const auto it = std::find_if(children.begin(), children.end(),
                                 [step](const std::unique_ptr<GameObject>& g) { return g->name() == step; });
    if (it == children.end()) return nullptr;
    current = (*it)->transform();
  }
  return const_cast<Transform*>(current);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

// Starts at the transform itself, which is how SetParent refuses to put an object under itself; a
// null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

// --- space ---

void Transform::SetLocalPosition(Vector3 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  InvalidateWorld();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (rotation == localRotation_) return;
  localRotation_ = rotation;
  InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  InvalidateWorld();
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * rotation : rotation);
}

// Undoes the placements from the root down, in each taking off the offset, then the rotation, then
// the scale. With position 10, no rotation and scale 2, a point at 16 becomes 3.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
  return DivideScale(localRotation_.Inverse() * (inParent - localPosition()), localScale_);
}

}  // namespace Engine
