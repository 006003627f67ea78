#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class Object;

// A handle to a tween or a sequence. The settings return the handle so that
// they chain; loops, delay and relative are taken only before the tween
// starts (and, for a tween placed in a sequence, before it is placed). An
// empty handle is allowed everywhere and does nothing. A tween placed in a
// sequence is run by its sequence: its own controls are ignored from then on.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  // ---- settings ----
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshoot);                 // Back curves
  Tween& SetEase(Ease ease, float amplitude, float period);   // Elastic curves
  // loops -1 loops without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // The end value becomes an offset from the value at the start.
  Tween& SetRelative(bool relative = true);
  // Runs from the given value to the current one, showing the given value at once.
  Tween& From(bool relative = false);
  // Counts real time: runs on at time scale 0.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetTarget(const void* target);
  // The tween ends silently (no callbacks) once the owner is destroyed.
  Tween& SetOwner(const Object* owner);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // ---- control ----
  // With complete, the tween first jumps to its end and runs OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  // ---- state ----
  bool IsActive() const;    // not killed (a finished tween is killed)
  bool IsPlaying() const;   // active and not paused
  bool IsComplete() const;
  float Duration(bool includeLoops = true) const;  // without the delay; -1 when endless
  float Elapsed() const;                           // play head, without the delay
  int CompletedLoops() const;
  const void* target() const;
  explicit operator bool() const { return core_ != nullptr; }
  bool operator==(const Tween& other) const { return core_ == other.core_; }

  const std::shared_ptr<TweenCore>& core() const { return core_; }

 protected:
  // Settings go to any live tween (timing ones only until it starts);
  // controls only to a tween that is not inside a sequence.
  TweenCore* editable() const;
  TweenCore* controllable() const;

  std::shared_ptr<TweenCore> core_;
};

}  // namespace Engine
