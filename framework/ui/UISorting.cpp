/*
 * Shifts by a relative amount, so repeated calls add up: a form moving from base 100 to base 300
 * needs a delta of 200, not 300.
 */
#include "framework/ui/UISorting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Renderer.h"

namespace Framework {

void UISorting::ShiftSortingOrders(Engine::GameObject& root, int delta) {
  if (delta == 0) return;
  for (Engine::Canvas* canvas : root.GetComponentsInChildren<Engine::Canvas>(true)) {
    canvas->SetSortingOrder(canvas->ownSortingOrder() + delta);
  }
  for (Engine::Renderer* renderer : root.GetComponentsInChildren<Engine::Renderer>(true)) {
    renderer->SetSortingOrder(renderer->sortingOrder() + delta);
  }
}

}  // namespace Framework
