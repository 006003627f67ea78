/*
 * Looks up clips, states and parameters by exact name in a linear scan, so the first of any
 * duplicates wins.
 */
#include "engine/world/AnimatorController.h"

namespace Engine {

namespace {

template <class T>
int IndexByName(const std::vector<T>& items, const std::string& name) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// The pointer leads into `clips`, so it lasts only while that vector is not changed.
const SpriteClip* AnimatorController::FindClip(const std::string& name) const {
  for (const SpriteClip& clip : clips) {
    if (clip.name() == name) return &clip;
  }
  return nullptr;
}

int AnimatorController::FindState(const std::string& name) const { return IndexByName(states, name); }

int AnimatorController::FindParameter(const std::string& name) const { return IndexByName(parameters, name); }

}  // namespace Engine
