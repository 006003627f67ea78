#pragma once

#include <functional>
#include <memory>

#include "engine/time/TimeSource.h"

namespace Engine {

// The steps of one frame, in the order they run.
enum class LoopPhase {
  EarlyUpdate,  // input and platform events
  Update,       // component starts and updates, timers, tweens
  Coroutines,   // frame tasks waiting for the next frame or for time
  LateUpdate,
  Render,
  EndOfFrame,   // frame tasks waiting for the end of the frame
  Cleanup,      // deferred destruction
};

// A part of the engine that takes part in the frame.
class LoopSystem {
 public:
  virtual ~LoopSystem() = default;
  virtual void RunPhase(LoopPhase phase) = 0;
  // Drop all state: a new engine run begins (Loop::Start).
  virtual void Reset() {}
};

// Order of the engine's own systems inside a phase; lower runs first.
namespace LoopOrder {
inline constexpr int Input = 0;
inline constexpr int Scene = 100;
inline constexpr int Timers = 200;
inline constexpr int Tweens = 300;
inline constexpr int Tasks = 400;
inline constexpr int Render = 500;
}  // namespace LoopOrder

// The one frame loop. The program ticks it from the real clock at the target
// frame rate; tests tick it with fixed steps under a manual clock.
class Loop {
 public:
  // Begins a new run: time and frame count start again from zero and every
  // registered system drops its state. Without a source the real clock is used.
  static void Start(std::shared_ptr<TimeSource> source = nullptr);

  // Runs one frame that lasted unscaledDelta seconds (before time scale).
  // A tick asked for from inside a tick is refused.
  static void Tick(double unscaledDelta);

  // Ticks `frames` frames of `step` seconds each.
  static void TickFrames(int frames, double step);

  static TimeSource& timeSource();
  static bool isTicking();

  // Systems register once, for the life of the process.
  static void Register(LoopSystem* system, int order);
  static void Unregister(LoopSystem* system);

  // A callback run once at the end of the current frame (or of the next one
  // when asked outside a frame), after end-of-frame tasks, before cleanup.
  static void AtEndOfFrame(std::function<void()> fn);
};

}  // namespace Engine
