#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// A call an animation makes when its time passes `time`: the method named
// `functionName` on the animated object's behaviours, with the arguments.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

// One animated number: `property` ("localScale.x", "color.a", ...) of the
// object at `path` below the animated one ("" is the animated object itself),
// keyed at times; values between keys are interpolated linearly, before the
// first and after the last key they hold.
struct AnimationCurve {
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };
  std::string path;
  std::string property;
  std::vector<Key> keys;  // by time

  float Evaluate(float time) const;
};

// A named animation: sprite frames shown one after another over its length
// (sprites by "Atlas/Sprite" path), curves, or both, and its events by time.
struct AnimationClip {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<std::string> frames;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;

  // The frame shown at `time` (wrapped when the clip loops); -1 without frames.
  int FrameAt(float time) const;
};

// An animation file: a list of clips.
class AnimationClipData final : public Object {
 public:
  std::vector<AnimationClip> clips;

  // nullptr when no clip has that name.
  const AnimationClip* FindClip(const std::string& clipName) const;
};

}  // namespace Engine
