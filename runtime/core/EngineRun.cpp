/*
 * Collects callbacks in one loop system, registered on the first call, and runs them in the order
 * they were added whenever that system is reset.
 */
#include "runtime/core/EngineRun.h"

#include <vector>

#include "engine/time/Loop.h"

namespace QZ {

namespace {

class RunResetSystem final : public Engine::LoopSystem {
 public:
  void RunPhase(Engine::LoopPhase) override {}
  void Reset() override {
    // A callback must not call OnNewEngineRun, since its push_back may invalidate this loop.
    for (auto& fn : callbacks) fn();
  }
  std::vector<std::function<void()>> callbacks;
};

}  // namespace

void OnNewEngineRun(std::function<void()> onNewRun) {
  static RunResetSystem* system = [] {
    auto* s = new RunResetSystem();
    Engine::Loop::Register(s, Engine::LoopOrder::Input);
    return s;
  }();
  system->callbacks.push_back(std::move(onNewRun));
}

}  // namespace QZ
