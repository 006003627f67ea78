#include "engine/timer/TimerService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SafeInvoke.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
// Frame lengths add up in float steps; a run this close to its end is over.
constexpr double kEndTolerance = 1e-6;
}  // namespace

TimerService& TimerService::Instance() {
  static TimerService service;
  return service;
}

TimerService::TimerService() { Loop::Register(this, LoopOrder::Timers); }

void TimerService::Add(std::shared_ptr<TimerState> state) { added_.push_back(std::move(state)); }

void TimerService::CancelAll() {
  for (auto* list : {&timers_, &added_}) {
    for (auto& timer : *list) timer->cancelled = true;
  }
  // Callbacks are released when the lists are swept, never while one may run.
}

int TimerService::ActiveCount() const {
  const auto running = [](const std::shared_ptr<TimerState>& t) { return !t->done(); };
  return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), running) +
                          std::count_if(added_.begin(), added_.end(), running));
}

void TimerService::RunPhase(LoopPhase phase) {
  if (phase == LoopPhase::Update) Update();
}

void TimerService::Update() {
  timers_.insert(timers_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
  added_.clear();
  // Timers added by callbacks go to added_, so this range stays fixed.
  for (size_t i = 0; i < timers_.size(); ++i) {
    std::shared_ptr<TimerState> timer = timers_[i];
    if (!timer->done() && !timer->paused) Advance(*timer);
  }
  const auto sweep = [](std::vector<std::shared_ptr<TimerState>>& list) {
    std::erase_if(list, [](const std::shared_ptr<TimerState>& t) {
      if (!t->done()) return false;
      t->onComplete = nullptr;
      t->onUpdate = nullptr;
      return true;
    });
  };
  sweep(timers_);
  sweep(added_);
}

void TimerService::Advance(TimerState& timer) {
  const float delta = timer.clock == TimerClock::Real ? Time::unscaledDeltaTime() : Time::deltaTime();
  timer.elapsed += delta;
  const bool runEnded = timer.elapsed >= timer.duration - kEndTolerance;
  const double overshoot = runEnded ? timer.elapsed - timer.duration : 0.0;
  if (runEnded) timer.elapsed = timer.duration;
  if (timer.onUpdate) {
    SafeInvoke([&] { timer.onUpdate(static_cast<float>(timer.elapsed)); });
    if (timer.done()) return;
  }
  if (!runEnded) return;
  if (timer.looped) {
    // The next run keeps what this frame had left over, but a loop fires at
    // most once per frame.
    timer.elapsed = timer.duration > 0.0 ? std::fmod(std::max(0.0, overshoot), timer.duration) : 0.0;
  } else {
    timer.completed = true;
  }
  if (timer.onComplete) SafeInvoke(timer.onComplete);
}

}  // namespace Engine
