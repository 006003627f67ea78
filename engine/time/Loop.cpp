/*
 * Runs a frame by walking a fixed list of phases and handing each one to the registered systems in
 * ascending order. One shared state holds the systems, the clock, the end-of-frame callbacks and
 * the ticking flag. Tick moves the clock first, then Time, then the phases, so systems already see
 * the new frame's times.
 */
#include "engine/time/Loop.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/SafeInvoke.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

struct SystemEntry {
  LoopSystem* system;
  int order;
};

struct LoopState {
  std::vector<SystemEntry> systems;
  std::shared_ptr<TimeSource> source;
  std::vector<std::function<void()>> endOfFrame;
  bool ticking = false;
};

LoopState& State() {
  static LoopState state;
  return state;
}

// Tick follows this array, not the enum's numbering, so a phase runs only if it is listed here.
constexpr LoopPhase kPhases[] = {LoopPhase::EarlyUpdate, LoopPhase::Update,     LoopPhase::Coroutines,
                                 LoopPhase::LateUpdate,  LoopPhase::Render,     LoopPhase::EndOfFrame,
                                 LoopPhase::Cleanup};

}  // namespace

void Loop::Start(std::shared_ptr<TimeSource> source) {
  LoopState& s = State();
  s.source = source ? std::move(source) : std::make_shared<RealTimeSource>();
  s.endOfFrame.clear();
  Time::Reset();
  // Copy: a system may register another while resetting.
  const std::vector<SystemEntry> systems = s.systems;
  for (const SystemEntry& entry : systems) SafeInvoke([&] { entry.system->Reset(); });
}

void Loop::Tick(double unscaledDelta) {
  LoopState& s = State();
  if (s.ticking) {
    Debug::LogError("Loop::Tick called from inside a frame; ignored");
    return;
  }
  if (!s.source) Start();
  s.ticking = true;
  s.source->OnFrame(unscaledDelta);
  Time::BeginFrame(unscaledDelta);
  for (LoopPhase phase : kPhases) {
    if (phase == LoopPhase::Cleanup) {
      // Swapped out before running, so a callback that calls AtEndOfFrame does not disturb this
      // iteration; what it adds waits for the next frame's cleanup.
      std::vector<std::function<void()>> callbacks;
      callbacks.swap(s.endOfFrame);
      for (auto& fn : callbacks) SafeInvoke(fn);
    }
    // Copied anew for each phase, so a system registered during a phase leaves this iteration
    // intact and joins from the next phase.
    const std::vector<SystemEntry> systems = s.systems;
    for (const SystemEntry& entry : systems) SafeInvoke([&] { entry.system->RunPhase(phase); });
  }
  s.ticking = false;
}

void Loop::TickFrames(int frames, double step) {
  for (int i = 0; i < frames; ++i) Tick(step);
}

TimeSource& Loop::timeSource() {
  LoopState& s = State();
  if (!s.source) s.source = std::make_shared<RealTimeSource>();
  return *s.source;
}

bool Loop::isTicking() { return State().ticking; }

void Loop::Register(LoopSystem* system, int order) {
  auto& list = State().systems;
  if (std::any_of(list.begin(), list.end(), [system](const SystemEntry& e) { return e.system == system; })) return;
  // Equal orders go behind those present: adding 200 to 100, 200, 300 lands just before 300, so
  // ties run in registration order.
  const auto pos = std::upper_bound(list.begin(), list.end(), order,
                                    [](int o, const SystemEntry& e) { return o < e.order; });
  list.insert(pos, {system, order});
}

void Loop::Unregister(LoopSystem* system) {
  std::erase_if(State().systems, [system](const SystemEntry& e) { return e.system == system; });
}

void Loop::AtEndOfFrame(std::function<void()> fn) {
  if (fn) State().endOfFrame.push_back(std::move(fn));
}

}  // namespace Engine
