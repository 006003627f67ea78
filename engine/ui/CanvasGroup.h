#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

// Alpha and input switches for a whole subtree. Groups multiply with the
// groups above them unless one ignores its parents' groups.
class CanvasGroup final : public Behaviour {
 public:
  ENGINE_COMPONENT_KIND(CanvasGroup, Behaviour)
  ENGINE_CLONEABLE(CanvasGroup)
  CanvasGroup() = default;

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clamped to 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the alphas of the enabled groups on `object` and above it.
  static float AlphaOf(const GameObject* object);
  // False when an enabled group on `object` or above it turns raycasts off.
  static bool AllowsRaycasts(const GameObject* object);
  // False when an enabled group on `object` or above it is not interactable.
  static bool AllowsInteraction(const GameObject* object);

 protected:
  CanvasGroup(const CanvasGroup&) = default;

 private:
  float alpha_ = 1.0f;
};

}  // namespace Engine
