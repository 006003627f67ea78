#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

// The timeline of a sequence: tweens and callbacks placed at fixed times.
// Its tweens read their start values when the play head first reaches them.
// Callbacks run when the play head passes them going forward. A sequence
// loops by restarting or as a yoyo (incremental counts as restart).
class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease.ease = Ease::Linear; }

  // Places a tween at `at` seconds; false when it cannot be added.
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  void InsertCallback(double at, std::function<void()> callback);
  // Adds an empty stretch at the end.
  void Extend(double seconds);
  // Moves everything placed so far later by `seconds`.
  void ShiftAll(double seconds);
  // Where Append puts the next item, and where the last added tween began.
  double end() const { return duration; }
  double lastStart() const { return lastStart_; }

  bool isSequence() const override { return true; }
  void ReleaseCallbacks() override;

 protected:
  void RenderLoop(int loop, double from, double to, bool fromInclusive) override;
  void BeginLoop() override;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
  };
  std::vector<Item> items_;  // in order of time, equal times in order of adding
  double lastStart_ = 0.0;
};

}  // namespace Engine
