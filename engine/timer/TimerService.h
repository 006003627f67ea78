#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Loop.h"
#include "engine/timer/Timer.h"

namespace Engine {

// The shared state of one timer, held by the service while it runs and by
// every handle to it.
struct TimerState {
  double duration = 0.0;
  double elapsed = 0.0;
  std::function<void()> onComplete;
  std::function<void(float)> onUpdate;
  bool looped = false;
  TimerClock clock = TimerClock::Game;
  bool hasOwner = false;
  std::weak_ptr<const void> owner;
  bool paused = false;
  bool completed = false;
  bool cancelled = false;

  bool ownerGone() const { return hasOwner && owner.expired(); }
  bool done() const { return completed || cancelled || ownerGone(); }
};

// Runs every timer once per frame in the update phase. Timers started while
// the service runs (from a callback) begin counting on the next frame;
// cancelling any timer from a callback is safe.
class TimerService final : public LoopSystem {
 public:
  static TimerService& Instance();

  void Add(std::shared_ptr<TimerState> state);
  void CancelAll();
  int ActiveCount() const;

  void RunPhase(LoopPhase phase) override;
  void Reset() override { CancelAll(); }

 private:
  TimerService();
  void Update();
  static void Advance(TimerState& timer);

  std::vector<std::shared_ptr<TimerState>> timers_;
  std::vector<std::shared_ptr<TimerState>> added_;
};

}  // namespace Engine
