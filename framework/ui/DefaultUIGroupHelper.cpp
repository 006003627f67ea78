/*
 * Gives the group's object a canvas and raycaster on the first call, reuses them later, and sorts
 * by depth: depth 2 gives 10000.
 */
#include "framework/ui/DefaultUIGroupHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Framework {

void DefaultUIGroupHelper::SetDepth(int depth) {
  depth_ = depth;
  auto* canvas = gameObject()->GetOrAddComponent<Engine::Canvas>();
  gameObject()->GetOrAddComponent<Engine::GraphicRaycaster>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(depth * kDepthFactor);
}

}  // namespace Framework
