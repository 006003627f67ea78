#pragma once

#include <memory>
#include <string>

namespace Engine {

// Base of every engine object that code outside the scene tree may hold on to.
// Its life token expires the moment the object is destroyed, so a Ref to it
// reads as null from then on.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return instanceId_; }

  // Expires when the object is destroyed; timers, tweens and tasks bound to
  // an owner watch it.
  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  std::string name_;
  int instanceId_;
  std::shared_ptr<const void> life_;
};

// A weak handle to an Object (or a class derived from it). It reads as null
// once the object is gone; it never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
  Ref(T* object)          // NOLINT
      : ptr_(object), life_(object ? object->LifeToken() : std::weak_ptr<const void>()) {}
  template <class U>
  Ref(const Ref<U>& other)  // NOLINT: upcast
      : ptr_(other.get()), life_(other.life()) {}

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* o) const { return get() == o; }

  const std::weak_ptr<const void>& life() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace Engine
