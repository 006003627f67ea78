/*
 * Ties a behaviour's enabled flag and its destruction to the life-cycle hooks and the scene's
 * update list.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

Behaviour::~Behaviour() {
  if (sceneSlot_ >= 0) SceneTree::Get().Unregister(*this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an object, only the flag is stored.
  if (gameObject()) Lifecycle::Refresh(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && destroyState() == DestroyState::Alive && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace Engine
