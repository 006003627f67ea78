/*
 * Turns a time in a clip into a sprite, the events passed, and curve values on objects.
 */
#include "engine/world/SpriteClip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/world/AnimationTargets.h"

namespace Engine {

Sprite* SpriteClip::SpriteAt(float time) const {
  if (sprites.empty()) return nullptr;
  const int count = static_cast<int>(sprites.size());
  // With 4 frames over 1 second, 0.6 gives frame 2; 1.0 gives 4, which is clamped to 3. A clip
  // without length shows frame 0.
  const int frame = clip.length > 0.0f ? static_cast<int>(std::floor(time / clip.length * static_cast<float>(count))) : 0;
  return sprites[static_cast<size_t>(std::clamp(frame, 0, count - 1))].get();
}

void ForEachClipEvent(const AnimationClip& clip, double from, double to, bool includeFrom,
                      const std::function<bool(const AnimationEvent&)>& fire) {
  if (clip.events.empty() || to < from) return;
  std::vector<const AnimationEvent*> events;
  for (const AnimationEvent& e : clip.events) events.push_back(&e);
  // Sorts pointers, as the clip is const; events at equal times keep their listed order.
  std::stable_sort(events.begin(), events.end(), [](const auto* a, const auto* b) { return a->time < b->time; });

  const double length = clip.length;
  const auto inRange = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
  if (!clip.loop || length <= 0.0) {
    for (const AnimationEvent* e : events) {
      // An event beyond the end is pulled back to it: at 1.2 in a 1-second clip it fires at 1.0.
      const double t = std::min<double>(e->time, std::max(length, 0.0));
      if (inRange(t) && !fire(*e)) return;
    }
    return;
  }
  // A frame longer than many loops (a stall) fires at most this many loops.
  constexpr double kMaxLoops = 64.0;
  // With length 1, going from 2.5 to 3.2 visits cycles 2 and 3, and an event at 0.1 fires once, at
  // 3.1. Going from 0 to 100 starts at cycle 36.
  const double first = std::max(std::floor(from / length), std::floor(to / length) - kMaxLoops);
  for (double cycle = first; cycle * length <= to; cycle += 1.0) {
    for (const AnimationEvent* e : events) {
      if (inRange(cycle * length + e->time) && !fire(*e)) return;
    }
  }
}

void SampleClipCurves(const AnimationClip& clip, float time, GameObject& root,
                      const std::function<void(const AnimationCurve&)>& onUnknown) {
  for (const AnimationCurve& curve : clip.curves) {
    Transform* target = root.transform()->Find(curve.path);
    if (!target || !AnimationTargets::ApplyProperty(*target->gameObject(), curve.property, curve.Evaluate(time))) {
      onUnknown(curve);
    }
  }
}

}  // namespace Engine
