#pragma once

#include <cstdint>
#include <memory>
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

}  // namespace Engine

// The component query templates are defined after GameObject.
#include "engine/scene/GameObject.h"
