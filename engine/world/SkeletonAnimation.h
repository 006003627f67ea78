#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/world/AnimationState.h"

namespace Engine {

// A skeletal animation drawn as sprite frames: each frame it advances its
// AnimationState and shows the sprite of the highest playing track through
// AnimationTargets (the object's SpriteRenderer, or an added setter such as
// the UI's image). With animationName set it starts that animation on track
// 0 when it wakes.
class SkeletonAnimation : public Behaviour {
 public:
  ENGINE_CLONEABLE(SkeletonAnimation)
  SkeletonAnimation() = default;

  std::string animationName;
  bool loop = false;
  float timeScale = 1.0f;
  bool unscaledTime = false;

  const SkeletonData* skeletonData() const { return state_.data(); }
  // Clears the tracks.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  AnimationState& animationState() { return state_; }
  const AnimationState& animationState() const { return state_; }
  // Duration of the named animation; 0 (and an error) when it does not exist.
  float FindAnimationDuration(const std::string& name) const;

  // Shows the current sprite now (the frame's update does it too).
  void ShowPose();

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override { ShowPose(); }

 private:
  // A copy shares the skeleton data and starts with empty tracks.
  SkeletonAnimation(const SkeletonAnimation& other);

  AnimationState state_;
  Sprite* shown_ = nullptr;
  bool reportedNoTarget_ = false;
};

}  // namespace Engine
