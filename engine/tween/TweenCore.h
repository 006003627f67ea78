#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace Engine {

// How a tween with more than one loop goes on after each loop.
enum class LoopType {
  Restart,      // jump back to the start value
  Yoyo,         // go back the way it came
  Incremental,  // go on from the end value by the same change again
};

// The timeline of one tween or sequence: settings, play head, loops and
// callbacks. Leaf tweens (values, paths, punches) and sequences derive from
// it and say how to show one point of a loop. Game code holds it through the
// Tween handle.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // ---- settings ----
  double duration = 0.0;  // of one loop, without the delay
  int loops = 1;          // -1 loops without end
  LoopType loopType = LoopType::Restart;
  EaseShape ease;
  double delay = 0.0;
  bool unscaled = false;  // counts real time, runs at time scale 0
  bool relative = false;  // the end value is an offset from the start value
  bool isFrom = false;    // runs from the given value to the current one
  const void* target = nullptr;
  std::function<void()> onStart, onUpdate, onComplete, onKill;

  void SetOwner(std::weak_ptr<const void> token);
  bool ownerGone() const { return hasOwner_ && owner_.expired(); }

  // ---- state ----
  bool killed() const { return killed_; }
  bool completed() const { return completed_; }
  bool playing() const { return playing_; }
  bool nested() const { return nested_; }
  bool initialized() const { return initialized_; }
  double position() const { return position_; }
  int completedLoops() const;
  bool infinite() const { return loops < 0; }
  double FullDuration() const;
  // The time the tween takes inside a sequence: delay plus its loops (an
  // endless tween counts one loop there).
  double SpanInSequence() const;

  // ---- control ----
  // One frame of a free (not nested) tween: delay, then play head.
  void Advance(double delta);
  void Kill(bool complete);
  void SetPlaying(bool playing) { playing_ = playing; }
  // Ends the tween without showing or calling anything.
  void Discard() {
    killed_ = true;
    playing_ = false;
  }
  void MarkNested() { nested_ = true; }
  // Turns the tween around (it runs from the given value to the current
  // one) and shows the from-value at once.
  void ApplyFrom(bool fromRelative);
  virtual bool isSequence() const { return false; }
  // Moves the play head of a tween inside a sequence, `time` counted from
  // the start of its delay.
  void GotoInSequence(double time);
  // Drops every callback (and what they captured) once the tween is gone.
  virtual void ReleaseCallbacks();

 protected:
  // Reads the start values from the target.
  virtual void Startup() {}
  // Shows the loop `loop` as it moves from timeline time `from` to `to`
  // (both within [0, duration]; `to` < `from` when a yoyo loop runs back).
  // `fromInclusive` is set when `from` itself has not been shown yet.
  virtual void RenderLoop(int loop, double from, double to, bool fromInclusive) = 0;
  // A restart loop begins: put the start state back.
  virtual void BeginLoop() {}

  // The share of the loop that has passed at timeline time t, eased.
  float EasedProgress(double t) const;

 private:
  // Captures the start values once, before the first frame shows anything.
  void Initialize();
  void Goto(double newPosition);
  void Sweep(double from, double to, bool fromInclusive);
  void SweepLoop(int loop, double from, double to, bool fromInclusive);
  struct LoopPoint {
    int loop;
    double time;
  };
  LoopPoint Split(double position) const;
  void FireComplete();

  bool hasOwner_ = false;
  std::weak_ptr<const void> owner_;
  bool playing_ = true;
  bool killed_ = false;
  bool completed_ = false;
  bool nested_ = false;
  bool initialized_ = false;
  bool started_ = false;   // onStart has run
  bool rendered_ = false;  // shown at least once
  double delayElapsed_ = 0.0;
  double position_ = 0.0;
};

}  // namespace Engine
