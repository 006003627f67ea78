#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class CloneMap;

// Where an object or component stands on its way out of the scene.
enum class DestroyState : uint8_t {
  Alive,
  Pending,  // Destroy was called; it goes at the end of the frame
  Dying,    // its disable and destroy hooks are running
};

// Gives a component type its clone hook in one line: the clone is a copy of
// the component's state made by its copy constructor.
#define ENGINE_CLONEABLE(Type)                                    \
  std::unique_ptr<::Engine::Component> Clone() const override {   \
    return std::unique_ptr<::Engine::Component>(new Type(*this)); \
  }

// Bits naming the component types that the per-frame paths (drawing, layout,
// the update walk) look up. A type tagged with ENGINE_COMPONENT_KIND answers
// GetComponent and the other queries by a bit test instead of a dynamic_cast.
using ComponentKinds = uint32_t;
struct ComponentKind {
  static constexpr ComponentKinds Transform = 1u << 0;
  static constexpr ComponentKinds RectTransform = 1u << 1;
  static constexpr ComponentKinds Behaviour = 1u << 2;
  static constexpr ComponentKinds Graphic = 1u << 3;
  static constexpr ComponentKinds Image = 1u << 4;
  static constexpr ComponentKinds RawImage = 1u << 5;
  static constexpr ComponentKinds Text = 1u << 6;
  static constexpr ComponentKinds Canvas = 1u << 7;
  static constexpr ComponentKinds CanvasGroup = 1u << 8;
  static constexpr ComponentKinds CanvasScaler = 1u << 9;
  static constexpr ComponentKinds Mask = 1u << 10;
  static constexpr ComponentKinds RectMask2D = 1u << 11;
  static constexpr ComponentKinds Camera = 1u << 12;
  static constexpr ComponentKinds Renderer = 1u << 13;
  static constexpr ComponentKinds SpriteRenderer = 1u << 14;
  static constexpr ComponentKinds ParticleSystemRenderer = 1u << 15;
};

// Tags `Type` (derived from `Base`) with its bit of ComponentKind.
#define ENGINE_COMPONENT_KIND(Type, Base)                                                  \
  using KindOwner = Type;                                                                  \
  static constexpr ::Engine::ComponentKinds kKind = ::Engine::ComponentKind::Type;         \
  ::Engine::ComponentKinds kinds() const override { return Base::kinds() | kKind; }

// Base of everything attached to a GameObject. Components are owned by their
// object; code outside the tree holds them through Ref<T>.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  // Shortcuts to the same queries on gameObject().
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  DestroyState destroyState() const { return destroyState_; }

  // The ComponentKind bits of this component's type and its tagged bases.
  virtual ComponentKinds kinds() const { return 0; }

  // --- cloning (Instantiate) ---
  // A copy of this component, not yet attached; nullptr when the type cannot
  // be cloned. Declare it with ENGINE_CLONEABLE(Type).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Called on each clone once the whole tree is copied: point references to
  // objects of the original tree at their copies (see CloneMap::Remap).
  virtual void RemapRefs(const CloneMap&) {}

 protected:
  Component() = default;
  // A copy is a new object of its own, attached to nothing.
  Component(const Component&) : Object() {}
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class SceneTree;

  GameObject* gameObject_ = nullptr;
  DestroyState destroyState_ = DestroyState::Alive;
};

// Whether T carries a kind bit of its own (not only one inherited from a base).
template <class T>
concept HasOwnComponentKind = requires { typename T::KindOwner; } && std::is_same_v<typename T::KindOwner, std::remove_cv_t<T>>;

// `component` as a T, or nullptr: a bit test for tagged types, a dynamic_cast otherwise.
template <class T>
T* ComponentCast(Component* component) {
  if constexpr (HasOwnComponentKind<T>) {
    return component != nullptr && (component->kinds() & T::kKind) != 0 ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}
template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace Engine

// The component query templates are defined after GameObject.
#include "engine/scene/GameObject.h"
