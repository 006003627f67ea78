/*
 * Samples animation data at a given time, as an interpolated curve value or a frame index, and
 * finds clips by name, the first match winning.
 */
#include "engine/assets/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The checks above guarantee a key on both sides. Keys (0, 10) and (2, 20) at 0.5 give 12.5.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  return span <= 0.0f ? b.value : a.value + (b.value - a.value) * ((time - a.time) / span);
}

int AnimationClip::FrameAt(float time) const {
  if (frames.empty()) return -1;
  const int count = static_cast<int>(frames.size());
  if (length <= 0.0f) return 0;
  if (loop) {
    time = std::fmod(time, length);
    // fmod keeps the sign: -0.5 in a length of 2 becomes 1.5.
    if (time < 0.0f) time += length;
  }
  const int frame = static_cast<int>(std::floor(time / length * static_cast<float>(count)));
  // Without looping, a time at or past the end holds the last frame.
  return std::clamp(frame, 0, count - 1);
}

const AnimationClip* AnimationClipData::FindClip(const std::string& clipName) const {
  for (const AnimationClip& clip : clips) {
    if (clip.name == clipName) return &clip;
  }
  return nullptr;
}

}  // namespace Engine
