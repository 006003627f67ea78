/*
 * Runs a single-layer state machine over sprite clips. Update feeds time to Advance, which sends
 * the clip events passed, shows the pose and then looks for a transition; Enter is the one way
 * into a state. Parameters are held as floats in values_, index for index with the controller's
 * list. Event handlers may change state or controller midway, which entries_ reveals by counting
 * up on each such change.
 */
#include "engine/world/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "engine/world/AnimationTargets.h"

namespace Engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  state_ = -1;
  // Counted even when the new controller is null, so that a FireEvents in progress notices the
  // swap and stops.
  ++entries_;
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) {
    // Triggers start unset whatever default they carry.
    values_.push_back(p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue);
  }
  OnEnable();
}

// ---------------------------------------------------------------- parameters

int Animator::Parameter(const std::string& name, AnimatorParameterType type, const char* action) const {
  if (!controller_) {
    Debug::LogWarning(std::string(action) + " '" + name + "': Animator is not playing an AnimatorController");
    return -1;
  }
  // The index returned fits both the controller's parameters and values_. An unknown name or a
  // wrong type gives -1, which makes setters do nothing and getters return false or 0.
  const int index = controller_->FindParameter(name);
  if (index < 0) {
    Debug::LogWarning("Parameter '" + name + "' does not exist.");
    return -1;
  }
  if (controller_->parameters[static_cast<size_t>(index)].type != type) {
    Debug::LogWarning(std::string(action) + ": parameter '" + name + "' is of another type");
    return -1;
  }
  return index;
}

// Stays set until a transition that tests it is taken or ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) {
  if (const int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values_[i] = 1.0f;
}

void Animator::ResetTrigger(const std::string& name) {
  if (const int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i] = 0.0f;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (const int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (const int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) {
    // Floats hold whole numbers exactly up to 16777216; larger ones may be rounded.
    values_[i] = static_cast<float>(value);
  }
}

int Animator::GetInteger(const std::string& name) const {
  const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (const int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) values_[i] = value;
}

float Animator::GetFloat(const std::string& name) const {
  const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? values_[i] : 0.0f;
}

// ------------------------------------------------------------------ playback

const AnimatorState* Animator::currentState() const {
  return controller_ && state_ >= 0 ? &controller_->states[static_cast<size_t>(state_)] : nullptr;
}

const SpriteClip* Animator::currentClip() const {
  const AnimatorState* state = currentState();
  return state ? controller_->FindClip(state->clip) : nullptr;
}

// Not wrapped: 5 seconds into a looping 2 second clip gives 2.5.
float Animator::NormalizedTime() const {
  const SpriteClip* clip = currentClip();
  // A state without motion is over as soon as it starts.
  return clip && clip->duration() > 0.0f ? static_cast<float>(stateTime_ / clip->duration()) : 1.0f;
}

void Animator::Play(const std::string& stateName, int layer, std::optional<float> normalizedTime) {
  if (layer > 0) {
    Debug::LogWarning("Animator.Play: layer " + std::to_string(layer) + " does not exist");
    return;
  }
  const int state = controller_ ? controller_->FindState(stateName) : -1;
  if (state < 0) {
    Debug::LogWarning("Animator.GotoState: State could not be found: '" + stateName + "'");
    return;
  }
  // Playing the state already running restarts it, from the beginning unless a time is given.
  Enter(state, normalizedTime.value_or(0.0f));
}

void Animator::OnEnable() {
  if (!controller_ || controller_->states.empty()) return;
  // An empty or unknown default name falls back to the first state.
  const int state = controller_->defaultState.empty() ? 0 : controller_->FindState(controller_->defaultState);
  Enter(state < 0 ? 0 : state, 0.0f);
}

// state_ is set first because currentClip depends on it. A normalized time of 0.5 in a 2 second
// clip starts at 1 second. The pose is shown at once, without waiting for the next Update.
void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  const SpriteClip* clip = currentClip();
  stateTime_ = clip ? static_cast<double>(normalizedTime) * clip->duration() : 0.0;
  atStateStart_ = true;
  ++entries_;
  ShowPose();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  const AnimatorState* state = currentState();
  if (!state) return info;
  info.name = state->name;
  info.speed = state->speed;
  info.normalizedTime = NormalizedTime();
  if (const SpriteClip* clip = currentClip()) {
    info.loop = clip->clip.loop;
    // Length is as played: a 3 second clip at speed -2 reports 1.5. Speed 0 reports the plain
    // duration instead of dividing by it.
    info.length = state->speed != 0.0f ? clip->duration() / std::fabs(state->speed) : clip->duration();
  }
  return info;
}

void Animator::Update() {
  Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float seconds) {
  const AnimatorState* state = currentState();
  if (!state) return;
  const double from = stateTime_;
  // The factors multiply: 0.5 seconds at speed 2 in a state of speed 1.5 advances 1.5 seconds.
  stateTime_ += static_cast<double>(seconds) * speed * state->speed;
  // False means a handler entered a state or swapped the controller. Enter has then shown its own
  // pose, and going on would test transitions in a state that has just begun.
  if (!FireEvents(from, stateTime_)) return;
  ShowPose();
  TakeTransition();
}

bool Animator::FireEvents(double from, double to) {
  const std::shared_ptr<const AnimatorController> keep = controller_;  // a handler may replace it
  const SpriteClip* clip = currentClip();
  // An event exactly at `from` is wanted only on the first step after Enter; later steps begin
  // where the previous one ended and would send it twice.
  const bool includeFrom = atStateStart_;
  atStateStart_ = false;
  // Running backwards sends no events, but still returns true so that pose and transitions carry
  // on.
  if (!clip || to < from) return true;
  // Comparing the counter rather than state_ also catches a handler that re-enters the same state.
  const int entry = entries_;
  ForEachClipEvent(clip->clip, from, to, includeFrom, [&](const AnimationEvent& e) {
    events_.Send(*gameObject(), e);
    return entries_ == entry;
  });
  return entries_ == entry;
}

void Animator::ShowPose() {
  const SpriteClip* clip = currentClip();
  if (!clip) return;
  const float time = static_cast<float>(stateTime_);
  const float length = clip->duration();
  // At 5 seconds in a 2 second clip, a loop shows time 1 and a non-loop holds at 2. A clip without
  // length stays at 0, which keeps fmod from dividing by zero.
  const float clipTime = length <= 0.0f ? 0.0f : clip->clip.loop ? std::fmod(time, length) : std::min(time, length);
  // The insert runs only after a failed apply and succeeds once per key, so the warning does not
  // repeat each frame.
  if (!clip->sprites.empty() && !AnimationTargets::ApplySprite(*gameObject(), clip->SpriteAt(clipTime)) &&
      unknownCurves_.insert("<sprite>").second) {
    Debug::LogWarning("Animator on '" + gameObject()->name() + "': nothing takes the sprite frames of '" +
                      clip->name() + "'");
  }
  if (clip->clip.curves.empty()) return;
  SampleClipCurves(clip->clip, clipTime, *gameObject(), [this](const AnimationCurve& curve) {
    if (unknownCurves_.insert(curve.path + ":" + curve.property).second) {
      Debug::LogWarning("Animator on '" + gameObject()->name() + "': cannot animate '" + curve.property + "' of '" +
                        curve.path + "'");
    }
  });
}

// All conditions must hold, so an empty list passes; an unknown parameter fails the transition.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    const int index = controller_->FindParameter(c.parameter);
    if (index < 0) return false;
    const float v = values_[static_cast<size_t>(index)];
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = v != 0.0f; break;
      case AnimatorConditionMode::IfNot: holds = v == 0.0f; break;
      case AnimatorConditionMode::Greater: holds = v > c.threshold; break;
      case AnimatorConditionMode::Less: holds = v < c.threshold; break;
      case AnimatorConditionMode::Equals: holds = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = v != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::TakeTransition() {
  const std::string& current = currentState()->name;
  // Transitions with an empty `from` apply to any state and are tried first, wherever they stand
  // in the list. Within each pass the list order decides.
  for (const bool fromAny : {true, false}) {
    for (const AnimatorTransition& t : controller_->transitions) {
      if (fromAny ? !t.from.empty() : t.from != current) continue;
      // With neither condition nor exit time it would fire on the first step, so it is ignored.
      if (t.conditions.empty() && !t.hasExitTime) continue;
      // An exit time of 0.75 on a 2 second clip opens at 1.5 seconds and stays open, as normalized
      // time keeps growing through loops. A state without a clip counts as 1.
      if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
      if (!ConditionsHold(t)) continue;
      const int target = controller_->FindState(t.to);
      if (target < 0) continue;
      // Triggers are used up only once the target is known to exist, and only those this
      // transition tests. The index needs no check, since ConditionsHold has refused unknown
      // parameters.
      for (const AnimatorCondition& c : t.conditions) {
        const int p = controller_->FindParameter(c.parameter);
        if (controller_->parameters[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger) {
          values_[static_cast<size_t>(p)] = 0.0f;
        }
      }
      // Returning here limits each Advance to one transition. `current` refers to the state being
      // left, so it is not used after this point.
      Enter(target, 0.0f);
      return true;
    }
  }
  return false;
}

}  // namespace Engine
