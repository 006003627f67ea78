#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class SequenceCore;

// A handle to a sequence: tweens, intervals and callbacks on one timeline
// that plays, loops, pauses and dies as one tween (its own ease is not used;
// each tween keeps its own). Items are added before the sequence starts.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  // At the current end.
  Sequence& Append(const Tween& tween);
  // At the start of the item added last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything added so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  explicit Sequence(std::shared_ptr<SequenceCore> core);
  SequenceCore* sequence() const;
  void Place(double at, const Tween& tween);
};

}  // namespace Engine
