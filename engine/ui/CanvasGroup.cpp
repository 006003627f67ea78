#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

// Visits the enabled groups from `object` up until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit&& visit) {
  for (Transform* t = object ? object->transform() : nullptr; t != nullptr; t = t->parent()) {
    bool stop = false;
    bool done = false;
    t->gameObject()->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
      if (done || !group.enabled()) return;
      done = !visit(group);
      stop = stop || group.ignoreParentGroups;
    });
    if (stop || done) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

float CanvasGroup::AlphaOf(const GameObject* object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&alpha](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& g) {
    allowed = g.blocksRaycasts;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& g) {
    allowed = g.interactable;
    return allowed;
  });
  return allowed;
}

}  // namespace Engine
