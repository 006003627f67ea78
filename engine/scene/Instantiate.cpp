#include "engine/scene/Instantiate.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/SafeInvoke.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

// Builds the copy of a tree off the scene, so that no hook runs before every
// component is copied and remapped; then places it and runs the first hooks.
class Cloner {
 public:
  static GameObject* Run(const GameObject& original, Transform* parent, CloneMap& map) {
    Cloner cloner(map);
    std::unique_ptr<GameObject> copy = cloner.CopyTree(original);
    copy->SetName(original.name() + "(Clone)");
    // Held inactive while off the tree, so that nothing a remap does can wake it early.
    copy->activeSelf_ = false;
    for (Component* c : cloner.copies_) SafeInvoke([&] { c->RemapRefs(map); });
    copy->activeSelf_ = original.activeSelf_;
    return GameObject::Place(std::move(copy), parent);
  }

 private:
  explicit Cloner(CloneMap& map) : map_(map) {}

  std::unique_ptr<GameObject> CopyTree(const GameObject& original) {
    auto copy = std::unique_ptr<GameObject>(new GameObject(original.name()));
    copy->activeSelf_ = original.activeSelf_;
    copy->layer_ = original.layer_;
    map_.Add(&original, copy.get());

    auto transform = std::unique_ptr<Transform>(static_cast<Transform*>(original.transform_->Clone().release()));
    map_.Add(original.transform_, transform.get());
    copy->SetTransform(std::move(transform));

    for (size_t i = 1; i < original.components_.size(); ++i) {
      if (std::unique_ptr<Component> c = CopyComponent(*original.components_[i], original)) {
        map_.Add(original.components_[i].get(), c.get());
        copies_.push_back(copy->Bind(std::move(c)));
      }
    }
    for (const auto& child : original.transform_->children_) {
      std::unique_ptr<GameObject> childCopy = CopyTree(*child);
      childCopy->transform_->parent_ = copy->transform_;
      copy->transform_->children_.push_back(std::move(childCopy));
    }
    return copy;
  }

  // nullptr (and an error on the log) when the type has no clone hook of its
  // own: a copy of a base class would silently lose state.
  static std::unique_ptr<Component> CopyComponent(const Component& original, const GameObject& owner) {
    std::unique_ptr<Component> copy;
    SafeInvoke([&] { copy = original.Clone(); });
    if (copy) {
      const Component& made = *copy;
      if (typeid(made) == typeid(original)) return copy;
    }
    Debug::LogError("Instantiate: a component of '" + owner.name() + "' (" + typeid(original).name() +
                    ") cannot be cloned; left out of the copy. Declare ENGINE_CLONEABLE in its class.");
    return nullptr;
  }

  CloneMap& map_;
  std::vector<Component*> copies_;
};

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return Instantiate(original, parent, nullptr);
}

GameObject* Instantiate(const GameObject& original, Transform* parent, CloneMap* map) {
  CloneMap local;
  return Cloner::Run(original, parent, map ? *map : local);
}

}  // namespace Engine
