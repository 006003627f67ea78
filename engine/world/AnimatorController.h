#pragma once

#include <string>
#include <vector>

#include "engine/world/SpriteClip.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or trigger; the others compare a number with the threshold.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

// From `from` (empty: from any state) to `to` when every condition holds
// and, with hasExitTime, once the state's normalized time reached exitTime.
// Triggers that a transition tests are used up when it is taken. A
// transition without conditions and without exit time is never taken.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

struct AnimatorState {
  std::string name;
  std::string clip;  // name of a clip of the controller; empty for a state without motion
  float speed = 1.0f;
};

// A state machine of one layer: parameters, states playing clips, and the
// transitions between them. Shared, unchanged, by every animator using it.
struct AnimatorController {
  std::vector<SpriteClip> clips;  // in authored order; clips[0] is "the first clip"
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  const SpriteClip* FindClip(const std::string& name) const;
  int FindState(const std::string& name) const;  // -1 when missing
  int FindParameter(const std::string& name) const;
};

}  // namespace Engine
