#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/AffineMatrix.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

// Position, rotation and scale of a GameObject, and its place in the tree: a
// parent and an ordered list of children, which it owns. The world placement
// (matrix, rotation, scale) is cached and recomputed on first use after this
// transform or one above it changed.
class Transform : public Component {
 public:
  ENGINE_COMPONENT_KIND(Transform, Component)
  ENGINE_CLONEABLE(Transform)
  ~Transform() override;

  // --- tree ---
  Transform* parent() const { return parent_; }
  // Moves the object under `parent` (nullptr: a root of the active scene) as
  // its last child. With worldPositionStays the world position, rotation and
  // scale are kept; otherwise the local ones. Refused when `parent` is this
  // object or below it.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // nullptr (and an error on the log) when index is out of range.
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  // Clamped to the sibling range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Follows "A/B/C" through direct children by name (inactive ones too);
  // nullptr when a step is missing. An empty path is this transform.
  Transform* Find(std::string_view path) const;
  Transform* root() const;
  // True when this is `ancestor` or lies below it.
  bool IsChildOf(const Transform* ancestor) const;

  // --- space ---
  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position);
  Vector3 position() const { return World().matrix.translation; }
  void SetPosition(Vector3 position);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation);
  Quaternion rotation() const { return World().rotation; }
  void SetRotation(Quaternion rotation);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);
  // World scale, ignoring any skew from rotated parents.
  Vector3 lossyScale() const { return World().scale; }
  const AffineMatrix& localToWorldMatrix() const { return World().matrix; }

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Vector3 TransformPoint(Vector3 localPoint) const { return World().matrix.MultiplyPoint(localPoint); }
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;
  Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
  Vector3 InverseTransformDirection(Vector3 worldDirection) const { return rotation().Inverse() * worldDirection; }

 protected:
  Transform() = default;
  // Copies the local position, rotation and scale; not the place in the tree.
  Transform(const Transform& other);
  // Takes the place, children and local state of `other`.
  void TakeOver(Transform& other);
  // The world placement of this transform and of everything below it is to
  // be computed again.
  void InvalidateWorld();
  // Brings a derived class's cached layout up to date, just before the world
  // placement is computed again (the parent's is already current).
  virtual void RefreshLayout() const {}

 private:
  friend class GameObject;
  friend class SceneTree;
  friend class Cloner;

  // The list that owns this transform's object: its parent's children or the
  // scene's roots.
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  int IndexInSiblings() const;
  std::unique_ptr<GameObject> DetachFromSiblings();

  struct WorldPlacement {
    AffineMatrix matrix;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
  };
  // The cached world placement, brought up to date first when stale. A
  // stale transform has only stale transforms below it, so invalidating
  // stops at one that is already stale.
  const WorldPlacement& World() const;
  void InvalidateWorldBelow(bool force);

  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  mutable WorldPlacement world_;
  mutable bool worldStale_ = true;
};

}  // namespace Engine
