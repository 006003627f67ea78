/*
 * Runs a tween's clock. Advance uses up the delay and moves the play head by frame time, while a
 * sequence sets its children's time through GotoInSequence. Both end in Goto, which initializes on
 * first use, fires the callbacks and lets Sweep split the step into loops for RenderLoop. Any
 * callback may kill the tween, so killed_ is checked again after each one that has more work
 * behind it.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/SafeInvoke.h"

namespace Engine {

namespace {

// Frame lengths add up in float steps; a play head this close to the end is there.
constexpr double kEndTolerance = 1e-6;

void Fire(const std::function<void()>& callback) {
  if (!callback) return;
  // A copy, so that the callback may replace or drop itself while it runs.
  std::function<void()> copy = callback;
  SafeInvoke(copy);
}

}  // namespace

void TweenCore::SetOwner(std::weak_ptr<const void> token) {
  // An empty weak_ptr reads as expired, so the flag tells a dead owner from none.
  hasOwner_ = true;
  owner_ = std::move(token);
}

double TweenCore::FullDuration() const {
  if (infinite()) return std::numeric_limits<double>::infinity();
  return duration * std::max(1, loops);
}

// An endless tween counts as one loop here. A delay of 0.5 with 3 loops of 2 seconds gives 6.5.
double TweenCore::SpanInSequence() const { return delay + duration * (infinite() ? 1 : std::max(1, loops)); }

int TweenCore::completedLoops() const {
  const int most = infinite() ? INT_MAX : std::max(1, loops);
  if (duration <= 0.0) return completed_ ? most : 0;
  // The limit is applied before the cast, which could overflow an int.
  return static_cast<int>(std::min<double>(std::floor(position_ / duration + kEndTolerance), most));
}

float TweenCore::EasedProgress(double t) const {
  const double share = duration > 0.0 ? t / duration : 1.0;
  return Evaluate(ease, static_cast<float>(share));
}

void TweenCore::Initialize() {
  if (initialized_ || ownerGone()) return;
  // Set before Startup, so a call back into here returns at once.
  initialized_ = true;
  Startup();
}

void TweenCore::ApplyFrom(bool fromRelative) {
  if (initialized_ || ownerGone()) return;
  // Both flags must be set before Initialize, because Startup may read them. rendered_ and
  // started_ stay false, so onStart still waits for the first Goto.
  isFrom = true;
  relative = fromRelative;
  Initialize();
  RenderLoop(0, 0.0, 0.0, true);
}

void TweenCore::Advance(double delta) {
  if (killed_ || !playing_) return;
  if (ownerGone()) {
    Discard();  // silently: the callbacks may touch what is gone
    return;
  }
  if (delayElapsed_ < delay) {
    delayElapsed_ += delta;
    if (delayElapsed_ < delay - kEndTolerance) return;
    // Time beyond the delay goes to the play head: 0.4 elapsed of 0.5 plus a frame of 0.2 leaves
    // 0.1.
    delta = std::max(0.0, delayElapsed_ - delay);
    delayElapsed_ = delay;
  }
  double next = position_ + delta;
  const double full = FullDuration();
  if (full - next <= kEndTolerance) next = full;
  if (rendered_ && next == position_) return;  // frozen (time scale 0)
  Goto(next);
  // Only this path and Kill end a finished tween; a nested one stays alive so that its sequence
  // can rewind it.
  if (completed_ && !killed_) {
    Discard();
    Fire(onKill);
  }
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (ownerGone()) {
    Discard();
    return;
  }
  if (complete && !completed_) {
    if (infinite()) {
      // An endless tween completes at the end of the loop it is in.
      Goto(duration > 0.0 ? (std::floor(position_ / duration) + 1.0) * duration : 0.0);
      if (!killed_ && !completed_) FireComplete();
    } else {
      Goto(FullDuration());
    }
    if (killed_) return;  // a callback killed it already
  }
  Discard();
  Fire(onKill);
}

void TweenCore::GotoInSequence(double time) {
  double target = time - delay;
  if (target < 0.0) {
    // Leaving it untouched keeps the start value unread until the delay is over. One already shown
    // is rewound to its start instead.
    if (!rendered_) return;  // still in its delay
    target = 0.0;
  }
  Goto(target);
}

void TweenCore::ReleaseCallbacks() {
  onStart = onUpdate = onComplete = onKill = nullptr;
}

void TweenCore::Goto(double newPosition) {
  if (killed_) return;
  if (ownerGone()) {
    if (!nested_) Discard();
    return;
  }
  Initialize();
  if (!started_) {
    started_ = true;
    Fire(onStart);
    if (killed_) return;
  }
  const double full = FullDuration();
  newPosition = std::clamp(newPosition, 0.0, full);
  if (rendered_ && newPosition == position_) return;
  const double old = position_;
  const bool first = !rendered_;
  // Stored before Sweep, so callbacks run from it see the new position.
  position_ = newPosition;
  rendered_ = true;
  Sweep(first ? 0.0 : old, newPosition, first);
  if (killed_) return;
  Fire(onUpdate);
  if (killed_) return;
  if (newPosition < full) {
    completed_ = false;  // a sequence rewound it
  } else if (!completed_) {
    FireComplete();
  }
}

void TweenCore::Sweep(double from, double to, bool fromInclusive) {
  if (duration <= 0.0) {
    SweepLoop(infinite() ? 0 : std::max(1, loops) - 1, 0.0, 0.0, true);
    return;
  }
  const LoopPoint a = Split(from);
  const LoopPoint b = Split(to);
  if (a.loop == b.loop) {
    SweepLoop(a.loop, a.time, b.time, fromInclusive);
  } else if (b.loop > a.loop) {
    // With a duration of 1, a step from 0.8 to 3.3 finishes loop 0, skips loop 1, shows loop 2
    // whole and then loop 3 up to 0.3.
    SweepLoop(a.loop, a.time, duration, fromInclusive);
    // Loops passed over whole in one frame are not shown one by one.
    for (int k = std::max(a.loop + 1, b.loop - 1); k <= b.loop && !killed_; ++k) {
      if (loopType == LoopType::Restart) BeginLoop();
      SweepLoop(k, 0.0, k == b.loop ? b.time : duration, true);
    }
  } else {
    // Backwards (a sequence rewinding its tweens): only the end point matters.
    SweepLoop(a.loop, a.time, 0.0, false);
    if (!killed_) SweepLoop(b.loop, duration, b.time, false);
  }
}

void TweenCore::SweepLoop(int loop, double from, double to, bool fromInclusive) {
  if (loopType == LoopType::Yoyo && loop % 2 == 1) {
    // In an odd loop of 2 seconds, a step from 0.5 to 0.8 becomes 1.5 to 1.2; a sequence sees from
    // this that it runs backwards.
    RenderLoop(loop, duration - from, duration - to, fromInclusive);
  } else {
    RenderLoop(loop, from, to, fromInclusive);
  }
}

TweenCore::LoopPoint TweenCore::Split(double position) const {
  // The full end belongs to the last loop: 2 loops of 1 second at position 2 give loop 1 at time
  // 1, not loop 2 at time 0. The division below needs a duration above 0, which Sweep ensures.
  if (!infinite() && position >= FullDuration()) return {std::max(1, loops) - 1, duration};
  const double k = std::floor(position / duration);
  const double t = std::clamp(position - k * duration, 0.0, duration);
  return {static_cast<int>(std::min<double>(k, INT_MAX)), t};
}

void TweenCore::FireComplete() {
  // Set first, so a Kill(true) from the callback does not complete the tween again.
  completed_ = true;
  Fire(onComplete);
}

}  // namespace Engine
