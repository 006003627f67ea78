#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/world/AnimationEventTable.h"
#include "engine/world/AnimatorController.h"

namespace Engine {

// What an animator plays right now.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // loops counted: 2.25 is a quarter into the third loop
  float length = 0.0f;          // seconds of one loop at the state's speed
  float speed = 1.0f;
  bool loop = false;

  bool IsName(const std::string& stateName) const { return name == stateName; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays the states of a controller: each frame it advances the current
// state's clip, shows its sprite frame (AnimationTargets), sets its curves,
// calls the events whose time passed on the object's behaviours
// (RegisterAnimationEvent), then takes the first transition whose conditions
// hold (transitions from any state first). Becoming enabled starts again at
// the default state; parameters keep their values.
class Animator : public Behaviour {
 public:
  ENGINE_CLONEABLE(Animator)

  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // --- controller ---
  const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
  // Parameters go back to their defaults and the default state starts.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // --- parameters. An unknown name or a parameter of another type is
  // logged as a warning and changes nothing.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // --- playback. Play jumps to a state (layer 0 or -1 only), at a
  // normalized time (default: its start); an unknown state is logged.
  void Play(const std::string& stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Advances by `seconds` of animation time (before speed) at once.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  const AnimatorState* currentState() const;
  const SpriteClip* currentClip() const;
  void Enter(int state, float normalizedTime);
  // Events from the previous time to the current one; false when an event
  // handler moved the animator to another state.
  bool FireEvents(double from, double to);
  void ShowPose();
  bool TakeTransition();
  bool ConditionsHold(const AnimatorTransition& transition) const;
  float NormalizedTime() const;
  // The parameter of that name and type, or -1 after a warning.
  int Parameter(const std::string& name, AnimatorParameterType type, const char* action) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;  // one per controller parameter
  int state_ = -1;
  double stateTime_ = 0.0;     // seconds of clip time since the state started
  bool atStateStart_ = true;   // events at the entry time still to fire
  int entries_ = 0;            // counts Enter calls, to notice state changes from events
  AnimationEventSender events_;
  std::set<std::string> unknownCurves_;
};

}  // namespace Engine
