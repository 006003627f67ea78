#pragma once

#include <string>
#include <vector>

#include "engine/world/SpriteClip.h"

namespace Engine {

// The animations of a skeleton, each drawn as sprite frames. Shared,
// unchanged, by every skeleton component that shows it.
struct SkeletonData {
  std::string name;
  std::vector<SpriteClip> animations;

  // nullptr when there is no animation of that name.
  const SpriteClip* FindAnimation(const std::string& animationName) const {
    for (const SpriteClip& a : animations) {
      if (a.name() == animationName) return &a;
    }
    return nullptr;
  }
};

}  // namespace Engine
