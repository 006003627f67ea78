#include "framework/ui/UISorting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Framework {

void UISorting::ShiftSortingOrders(Engine::GameObject& root, int delta) {
  if (delta == 0) return;
  for (Engine::Canvas* canvas : root.GetComponentsInChildren<Engine::Canvas>(true)) {
    canvas->SetSortingOrder(canvas->ownSortingOrder() + delta);
  }
}

}  // namespace Framework
