#pragma once

#include <memory>
#include <vector>

#include "engine/time/Loop.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class Object;

// Runs every free tween and sequence once per frame in the update phase.
// Tweens made while it runs (from a callback) start on the next frame;
// killing any tween from a callback is safe.
class TweenManager final : public LoopSystem {
 public:
  static TweenManager& Instance();

  void Add(std::shared_ptr<TweenCore> tween);
  // Adds a tween made by a shortcut; with an owner, the owner is also its target.
  static Tween Launch(std::shared_ptr<TweenCore> tween, const Object* owner = nullptr);
  // Kills the free tweens whose target is `target` (every one for nullptr).
  int KillAll(const void* target, bool complete);
  int ActiveCount(const void* target) const;

  void RunPhase(LoopPhase phase) override;
  void Reset() override;

 private:
  TweenManager();
  void Update();
  template <class F>
  int ForEachLive(const void* target, F&& fn);

  std::vector<std::shared_ptr<TweenCore>> tweens_;
  std::vector<std::shared_ptr<TweenCore>> added_;
};

}  // namespace Engine
