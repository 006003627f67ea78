/*
 * Brings a particle effect to the front: it gathers the systems under a transform, activates the
 * object, starts a one-second timer that sets the sorting orders, and plays the first system. With
 * autoHide a second timer switches the object off.
 */
#include "hotfix/util/HFSceneExtension.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timer/Timer.h"
#include "engine/ui/Canvas.h"
#include "engine/world/ParticleSystem.h"

namespace QZ::Hotfix {

void HFSceneExtension::PlayFx(Engine::GameObject* gameObject, int order, bool autoHide) {
  if (gameObject) PlayFx(gameObject->transform(), order, autoHide);
}

void HFSceneExtension::PlayFx(Engine::Transform* transform, int order, bool autoHide) {
  if (!transform) return;
  std::vector<Engine::Ref<Engine::ParticleSystem>> systems;
  for (Engine::ParticleSystem* system : transform->GetComponentsInChildren<Engine::ParticleSystem>()) {
    // Held as Refs because the timer callback reads them in later frames, when a system may be
    // gone; its null check relies on this.
    systems.emplace_back(system);
  }
  if (systems.empty()) return;
  const Engine::Ref<Engine::Canvas> canvas(transform->GetComponentInParent<Engine::Canvas>());
  transform->gameObject()->SetActive(true);

  // Bound to the effect: the timers end with it.
  Engine::TimerSpec sorting;
  sorting.duration = 1.0f;
  sorting.owner = transform;
  sorting.onUpdate = [systems, canvas, order](float) {
    // Worked out anew on each update, so a change of the canvas's order is followed: canvas 10 and
    // order 5 give 15, no canvas gives 5.
    const int sortingOrder = (canvas ? canvas->sortingOrder() : 0) + order;
    for (const auto& system : systems) {
      if (system && system->renderer()) system->renderer()->SetSortingOrder(sortingOrder);
    }
  };
  Engine::Timer::Start(std::move(sorting));
  systems.front()->Play(true);

  if (!autoHide) return;
  float duration = 0.0f;
  for (const auto& system : systems) duration = std::max(duration, system->main.duration);
  if (duration <= 0.0f) return;
  const Engine::Ref<Engine::GameObject> effect(transform->gameObject());
  Engine::Timer::Once(
      duration,
      [effect] {
        if (effect && effect->activeSelf()) effect->SetActive(false);
      },
      transform);
}

}  // namespace QZ::Hotfix
