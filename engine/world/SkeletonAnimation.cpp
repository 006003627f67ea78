/*
 * Plays named sprite animations: Awake starts the configured one, Update advances the tracks and
 * LateUpdate shows the resulting sprite. The last sprite shown is remembered, so targets are
 * touched only when it changes.
 */
#include "engine/world/SkeletonAnimation.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/world/AnimationTargets.h"

namespace Engine {

// shown_ and reportedNoTarget_ are left at their defaults, so the copy applies its first sprite
// and can warn for itself.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Behaviour(other),
      animationName(other.animationName),
      loop(other.loop),
      timeScale(other.timeScale),
      unscaledTime(other.unscaledTime),
      state_(other.state_.sharedData()) {
  state_.timeScale = other.state_.timeScale;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) { state_.SetData(std::move(data)); }

float SkeletonAnimation::FindAnimationDuration(const std::string& name) const {
  const SpriteClip* clip = state_.data() ? state_.data()->FindAnimation(name) : nullptr;
  if (!clip) {
    Debug::LogError("Animation not found: " + name);
    return 0.0f;
  }
  return clip->duration();
}

void SkeletonAnimation::Awake() {
  // Without data or a name nothing starts, and the pose stays as authored.
  if (!animationName.empty() && state_.data()) state_.SetAnimation(0, animationName, loop);
  ShowPose();
}

void SkeletonAnimation::Update() {
  state_.Update((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale);
}

void SkeletonAnimation::ShowPose() {
  Sprite* sprite = state_.CurrentSprite();
  if (!sprite || sprite == shown_ || !gameObject()) return;  // an emptied track keeps the last pose
  // Set before applying, so a sprite that finds no target is not tried again every frame.
  shown_ = sprite;
  if (!AnimationTargets::ApplySprite(*gameObject(), sprite) && !reportedNoTarget_) {
    reportedNoTarget_ = true;
    Debug::LogWarning("SkeletonAnimation on '" + gameObject()->name() + "': nothing takes its sprite frames");
  }
}

}  // namespace Engine
