#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/base/ShutdownType.h"

namespace Framework {

// The framework kernel: it makes and owns the components, finds them by type
// and updates them once a frame, in the engine's update phase just before the
// scene's behaviours. A new engine run (Engine::Loop::Start) shuts every
// component down and starts again from an empty kernel.
class FrameworkEntry {
 public:
  // Makes a component; at most one component of each exact type.
  // Throws FrameworkException for a second one.
  template <class T, class... Args>
  static T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Add(std::move(component), typeid(T));
    return raw;
  }

  // The first component that is a T (or derives from it); null when none.
  template <class T>
  static T* GetComponent() {
    for (FrameworkComponent* component : Components()) {
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }

  static int ComponentCount();

  // Shuts every component down (lowest priority first) and drops them, then
  // hands the type to the shutdown handler (the application restarts or
  // quits there). Asked for during a frame, it happens at the frame's end.
  static void Shutdown(ShutdownType type);
  static void SetShutdownHandler(std::function<void(ShutdownType)> handler);

 private:
  static void Add(std::unique_ptr<FrameworkComponent> component, const std::type_info& type);
  static const std::vector<FrameworkComponent*>& Components();
};

}  // namespace Framework
