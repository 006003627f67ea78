#include "framework/base/FrameworkEntry.h"

#include <algorithm>
#include <string>
#include <typeindex>

#include "engine/core/SafeInvoke.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "framework/base/FrameworkException.h"

namespace Framework {

namespace {

struct Slot {
  std::unique_ptr<FrameworkComponent> component;
  std::type_index type;
};

// Runs the components' updates inside the engine's frame.
class Kernel final : public Engine::LoopSystem {
 public:
  static constexpr int kLoopOrder = Engine::LoopOrder::Scene - 1;

  std::vector<Slot> slots;  // sorted by priority, highest first
  std::vector<FrameworkComponent*> ordered;  // the same components, for lookups
  std::function<void(ShutdownType)> shutdownHandler;

  Kernel() { Engine::Loop::Register(this, kLoopOrder); }

  void RunPhase(Engine::LoopPhase phase) override {
    if (phase != Engine::LoopPhase::Update) return;
    const float elapse = Engine::Time::deltaTime();
    const float real = Engine::Time::unscaledDeltaTime();
    // A snapshot: components are only destroyed after the loop below.
    // A copy: a component added during the update is updated from the next frame.
    const std::vector<FrameworkComponent*> components = ordered;
    for (FrameworkComponent* component : components) {
      Engine::SafeInvoke([&] { component->Update(elapse, real); });
    }
  }

  void Reset() override { ShutdownComponents(); }

  void ShutdownComponents() {
    std::vector<Slot> dropped;
    dropped.swap(slots);
    ordered.clear();
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) {
      Engine::SafeInvoke([&] { it->component->Shutdown(); });
    }
    while (!dropped.empty()) dropped.pop_back();  // destroyed lowest priority first
  }

  void ShutdownNow(ShutdownType type) {
    ShutdownComponents();
    if (shutdownHandler) Engine::SafeInvoke([&] { shutdownHandler(type); });
  }
};

Kernel& TheKernel() {
  static Kernel kernel;
  return kernel;
}

}  // namespace

void FrameworkEntry::Add(std::unique_ptr<FrameworkComponent> component, const std::type_info& type) {
  Kernel& kernel = TheKernel();
  const std::type_index index(type);
  const bool exists =
      std::any_of(kernel.slots.begin(), kernel.slots.end(), [&](const Slot& s) { return s.type == index; });
  if (exists) throw FrameworkException(std::string("Framework component '") + type.name() + "' already exists.");
  const int priority = component->Priority();
  const auto pos = std::find_if(kernel.slots.begin(), kernel.slots.end(),
                                [priority](const Slot& s) { return s.component->Priority() < priority; });
  kernel.ordered.insert(kernel.ordered.begin() + (pos - kernel.slots.begin()), component.get());
  kernel.slots.insert(pos, Slot{std::move(component), index});
}

const std::vector<FrameworkComponent*>& FrameworkEntry::Components() { return TheKernel().ordered; }

int FrameworkEntry::ComponentCount() { return static_cast<int>(TheKernel().slots.size()); }

void FrameworkEntry::Shutdown(ShutdownType type) {
  // Components are never destroyed in the middle of a frame: a handler or an
  // update may still be running inside one of them.
  if (Engine::Loop::isTicking()) {
    Engine::Loop::AtEndOfFrame([type] { TheKernel().ShutdownNow(type); });
    return;
  }
  TheKernel().ShutdownNow(type);
}

void FrameworkEntry::SetShutdownHandler(std::function<void(ShutdownType)> handler) {
  TheKernel().shutdownHandler = std::move(handler);
}

}  // namespace Framework
