/*
 * Keeps tweens and callbacks in one list sorted by time and drives them from the play head. The
 * list can change only before the sequence is initialized. RenderLoop then moves the child tweens
 * to their own local times and runs the callbacks it passes.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/SafeInvoke.h"

namespace Engine {

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!tween || tween.get() == this || tween->nested() || tween->killed() || initialized()) return false;
  at = std::max(0.0, at);
  tween->MarkNested();
  // upper_bound lands after items of equal time, which keeps them in the order of adding.
  const auto pos = std::upper_bound(items_.begin(), items_.end(), at,
                                    [](double t, const Item& item) { return t < item.at; });
  items_.insert(pos, Item{at, tween, nullptr});
  lastStart_ = at;
  // A tween placed at 2 with a span of 1.5 makes the sequence last at least 3.5 seconds.
  duration = std::max(duration, at + tween->SpanInSequence());
  return true;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!callback || initialized()) return;
  at = std::max(0.0, at);
  const auto pos = std::upper_bound(items_.begin(), items_.end(), at,
                                    [](double t, const Item& item) { return t < item.at; });
  items_.insert(pos, Item{at, nullptr, std::move(callback)});
  lastStart_ = at;
  duration = std::max(duration, at);
}

void SequenceCore::Extend(double seconds) {
  if (initialized()) return;
  lastStart_ = duration;
  duration += std::max(0.0, seconds);
}

void SequenceCore::ShiftAll(double seconds) {
  seconds = std::max(0.0, seconds);
  if (initialized()) return;
  // One shift for all items leaves the list sorted.
  for (Item& item : items_) item.at += seconds;
  lastStart_ += seconds;
  duration += seconds;
}

void SequenceCore::ReleaseCallbacks() {
  TweenCore::ReleaseCallbacks();
  for (Item& item : items_) {
    if (item.tween) item.tween->ReleaseCallbacks();
  }
  items_.clear();
}

void SequenceCore::RenderLoop(int, double from, double to, bool fromInclusive) {
  const auto show = [&](Item& item) {
    if (item.tween) {
      const double start = item.at;
      const double end = start + item.tween->SpanInSequence();
      const double lo = std::min(from, to);
      const double hi = std::max(from, to);
      // The clamp lets a long frame finish a child: for one lying from 1 to 3, a step from 0.5 to
      // 4 sends it to 2, its end. The range excludes from for callbacks, so one lying on a frame
      // border does not run twice; fromInclusive lets one at time 0 run.
      if (start <= hi && end >= lo) item.tween->GotoInSequence(std::clamp(to - start, 0.0, end - start));
    } else if (to >= from && (item.at > from || (fromInclusive && item.at == from)) && item.at <= to) {
      // A copy: the callback may end the sequence, which drops the items.
      std::function<void()> callback = item.callback;
      SafeInvoke(callback);
    }
  };
  // Going back, later tweens are shown first so that earlier ones set the
  // values they share last.
  if (to >= from) {
    for (size_t i = 0; i < items_.size() && !killed(); ++i) show(items_[i]);
  } else {
    for (size_t i = items_.size(); i-- > 0 && !killed();) show(items_[i]);
  }
}

// Rewinds children before a restarted loop, or later ones would show their end values until
// reached. Last to first, so the earliest sets a shared value last.
void SequenceCore::BeginLoop() {
  for (size_t i = items_.size(); i-- > 0;) {
    if (items_[i].tween) items_[i].tween->GotoInSequence(0.0);
  }
}

}  // namespace Engine
