#pragma once

#include <functional>
#include <memory>

namespace Engine {

class Object;
struct TimerState;

// Which clock a timer counts: game time follows the time scale (and stops at
// time scale 0), real time does not.
enum class TimerClock { Game, Real };

// What a timer does. `duration` is the length of one run; a looped timer
// starts again after each completion until it is cancelled.
struct TimerSpec {
  float duration = 0.0f;
  std::function<void()> onComplete;
  // Called every frame the timer runs, with the time elapsed in the current run.
  std::function<void(float elapsed)> onUpdate;
  bool looped = false;
  TimerClock clock = TimerClock::Game;
  // When set, the timer is cancelled (without callbacks) once this object is destroyed.
  const Object* owner = nullptr;
};

// A handle to a timer of the timer service. An empty handle is allowed
// everywhere and does nothing; a handle stays valid (and reads as done)
// after its timer finished or was cancelled.
class Timer {
 public:
  Timer() = default;

  // ---- starting ----
  static Timer Start(TimerSpec spec);
  static Timer Once(float duration, std::function<void()> onComplete, const Object* owner = nullptr,
                    TimerClock clock = TimerClock::Game);
  static Timer Repeat(float interval, std::function<void()> onTick, const Object* owner = nullptr,
                      TimerClock clock = TimerClock::Game);

  // ---- control ----
  void Cancel();
  void Pause();
  void Resume();
  static void CancelAll();

  // ---- state ----
  bool isDone() const;  // completed (one-shot) or cancelled; also true for an empty handle
  bool isCompleted() const;
  bool isCancelled() const;
  bool isPaused() const;
  float elapsed() const;    // time counted in the current run
  float remaining() const;  // time left in the current run
  float duration() const;
  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const Timer& other) const { return state_ == other.state_; }

  // Timers waiting to finish, for diagnostics and tests.
  static int ActiveCount();

 private:
  explicit Timer(std::shared_ptr<TimerState> state) : state_(std::move(state)) {}
  std::shared_ptr<TimerState> state_;
};

}  // namespace Engine
