/*
 * Forwards the calls on a handle to the shared core, so copies of a handle act on the same tween.
 * Settings go through editable and controls through controllable; when these return null, the call
 * does nothing. Settings return the handle even then, so a chain never breaks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace Engine {

TweenCore* Tween::editable() const { return core_ && !core_->killed() ? core_.get() : nullptr; }

// Killed cores pass here, unlike in editable; the core's own Kill returns at once for them.
TweenCore* Tween::controllable() const { return core_ && !core_->nested() ? core_.get() : nullptr; }

// Leaves overshoot, amplitude and period as earlier calls set them.
Tween& Tween::SetEase(Ease ease) {
  if (TweenCore* c = editable()) c->ease.ease = ease;
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (TweenCore* c = editable()) {
    c->ease.ease = ease;
    c->ease.overshoot = overshoot;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  if (TweenCore* c = editable()) {
    c->ease.ease = ease;
    c->ease.amplitude = amplitude;
    c->ease.period = period;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TweenCore* c = editable();
  if (c && !c->initialized() && !c->nested()) {
    // Any negative count becomes -1 and 0 becomes 1. A nested tween is refused because its
    // sequence has already used its span to set its own length.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenCore* c = editable();
  if (c && !c->initialized() && !c->nested()) c->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  TweenCore* c = editable();
  if (c && !c->initialized()) c->relative = relative;
  return *this;
}

Tween& Tween::From(bool relative) {
  TweenCore* c = editable();
  // Initializes the tween at once, so SetLoops, SetDelay and SetRelative must come before From in
  // a chain; after it they are ignored.
  if (c && !c->isSequence()) c->ApplyFrom(relative);
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (TweenCore* c = editable()) c->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (TweenCore* c = editable()) c->target = target;
  return *this;
}

Tween& Tween::SetOwner(const Object* owner) {
  TweenCore* c = editable();
  // A null owner is ignored and leaves an earlier one in place.
  if (c && owner) c->SetOwner(owner->LifeToken());
  return *this;
}

// Holds one callback per event; a second call replaces the first.
Tween& Tween::OnStart(std::function<void()> callback) {
  if (TweenCore* c = editable()) c->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenCore* c = editable()) c->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenCore* c = editable()) c->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (TweenCore* c = editable()) c->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (TweenCore* c = controllable()) c->Kill(complete);
}

void Tween::Pause() {
  if (TweenCore* c = controllable()) c->SetPlaying(false);
}

void Tween::Play() {
  if (TweenCore* c = controllable()) c->SetPlaying(true);
}

// Turns false as soon as the owner is gone, even before the core notices on its next step.
bool Tween::IsActive() const { return core_ && !core_->killed() && !core_->ownerGone(); }

bool Tween::IsPlaying() const { return IsActive() && core_->playing(); }

bool Tween::IsComplete() const { return core_ && core_->completed(); }

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0.0f;
  if (!includeLoops) return static_cast<float>(core_->duration);
  return core_->infinite() ? -1.0f : static_cast<float>(core_->FullDuration());
}

// Counts across loops: half a second into the third loop of a 2 second tween gives 4.5.
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->position()) : 0.0f; }

int Tween::CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }

const void* Tween::target() const { return core_ ? core_->target : nullptr; }

}  // namespace Engine
