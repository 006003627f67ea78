#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AnimationClip.h"
#include "engine/assets/Sprite.h"

namespace Engine {

class GameObject;

// An animation clip with its sprite frames resolved (one sprite per entry of
// clip.frames, null where a sprite is missing).
struct SpriteClip {
  AnimationClip clip;
  std::vector<Ref<Sprite>> sprites;

  const std::string& name() const { return clip.name; }
  float duration() const { return clip.length; }
  // The sprite shown `time` seconds into the clip (before the start: the
  // first frame, after the end: the last; callers wrap looping time);
  // nullptr when the clip has no frames.
  Sprite* SpriteAt(float time) const;
};

// Calls `fire` for each event of `clip` whose time lies in (from, to], or in
// [from, to] when `includeFrom`, in time order. Times are seconds since the
// clip started: a looping clip repeats its events every length, a clip that
// does not loop fires each of them at most once. `fire` returns false to stop.
void ForEachClipEvent(const AnimationClip& clip, double from, double to, bool includeFrom,
                      const std::function<bool(const AnimationEvent&)>& fire);

// Sets every curve of `clip` at `time` on the objects below `root`.
// `onUnknown` is told of each curve whose object or property is missing.
void SampleClipCurves(const AnimationClip& clip, float time, GameObject& root,
                      const std::function<void(const AnimationCurve&)>& onUnknown);

}  // namespace Engine
