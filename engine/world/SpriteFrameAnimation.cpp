/*
 * Turns elapsed time into a frame index and applies a sprite only when that index changes. Play
 * rewinds the clock and resets frame_ to -1, so Show(0) gets past its equality check even after a
 * replay.
 */
#include "engine/world/SpriteFrameAnimation.h"

#include <cmath>

#include "engine/core/SafeInvoke.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/world/AnimationTargets.h"

namespace Engine {

void SpriteFrameAnimation::Awake() {
  if (playOnAwake) Play();
}

void SpriteFrameAnimation::Play() {
  playing_ = !sprites.empty();
  time_ = 0.0;
  frame_ = -1;
  if (playing_) Show(0);
}

void SpriteFrameAnimation::Update() {
  if (!playing_ || sprites.empty() || frameRate <= 0.0f) return;
  time_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  const int count = static_cast<int>(sprites.size());
  // With 4 sprites at 12 frames per second, 0.5 s gives frame 6: looping shows 6 % 4 = 2,
  // otherwise the last sprite, 3.
  const int frame = static_cast<int>(std::floor(time_ * frameRate));
  if (loop) {
    Show(frame % count);
    return;
  }
  if (frame < count) {
    Show(frame);
    return;
  }
  Show(count - 1);
  // Cleared before the callback, so a Play() made inside onComplete stays in force.
  playing_ = false;
  if (std::function<void()> done = onComplete) SafeInvoke(done);  // a copy: it may replace itself
}

void SpriteFrameAnimation::Show(int frame) {
  if (frame == frame_) return;
  frame_ = frame;
  AnimationTargets::ApplySprite(*gameObject(), sprites[static_cast<size_t>(frame)].get());
}

}  // namespace Engine
