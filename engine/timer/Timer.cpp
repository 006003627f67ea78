/*
 * Turns a TimerSpec into shared state, registers it with the timer service and returns a handle to
 * the same state. Control calls merely set flags on that state; the service reads them on its next
 * update and does the counting and callbacks. Getters treat an empty handle as done, with zero
 * times.
 */
#include "engine/timer/Timer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/timer/TimerService.h"

namespace Engine {

Timer Timer::Start(TimerSpec spec) {
  auto state = std::make_shared<TimerState>();
  // A negative duration becomes 0, and such a timer ends at the first update that advances it.
  state->duration = std::max(0.0f, spec.duration);
  state->onComplete = std::move(spec.onComplete);
  state->onUpdate = std::move(spec.onUpdate);
  state->looped = spec.looped;
  state->clock = spec.clock;
  if (spec.owner) {
    // An empty weak_ptr also reads as expired, so this flag is what tells a timer without an owner
    // from one whose owner is gone.
    state->hasOwner = true;
    state->owner = spec.owner->LifeToken();
  }
  // Passed as a copy, so the service and the handle share ownership.
  TimerService::Instance().Add(state);
  return Timer(std::move(state));
}

Timer Timer::Once(float duration, std::function<void()> onComplete, const Object* owner, TimerClock clock) {
  TimerSpec spec;
  spec.duration = duration;
  spec.onComplete = std::move(onComplete);
  spec.clock = clock;
  spec.owner = owner;
  return Start(std::move(spec));
}

Timer Timer::Repeat(float interval, std::function<void()> onTick, const Object* owner, TimerClock clock) {
  TimerSpec spec;
  spec.duration = interval;
  spec.onComplete = std::move(onTick);
  spec.looped = true;
  spec.clock = clock;
  spec.owner = owner;
  return Start(std::move(spec));
}

void Timer::Cancel() {
  // A completed timer keeps that result and never reads as cancelled through this call. A looped
  // timer never sets completed, so it can be cancelled at any time.
  if (state_ && !state_->completed) state_->cancelled = true;
}

void Timer::Pause() {
  if (state_) state_->paused = true;
}

void Timer::Resume() {
  if (state_) state_->paused = false;
}

void Timer::CancelAll() { TimerService::Instance().CancelAll(); }

bool Timer::isDone() const { return !state_ || state_->done(); }
bool Timer::isCompleted() const { return state_ && state_->completed; }
bool Timer::isCancelled() const { return state_ && (state_->cancelled || state_->ownerGone()); }
bool Timer::isPaused() const { return state_ && state_->paused; }
float Timer::elapsed() const { return state_ ? static_cast<float>(state_->elapsed) : 0.0f; }
float Timer::remaining() const {
  return state_ ? static_cast<float>(std::max(0.0, state_->duration - state_->elapsed)) : 0.0f;
}
float Timer::duration() const { return state_ ? static_cast<float>(state_->duration) : 0.0f; }

int Timer::ActiveCount() { return TimerService::Instance().ActiveCount(); }

}  // namespace Engine
