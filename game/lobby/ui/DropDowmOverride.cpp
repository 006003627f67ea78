/*
 * Adds an optional callback after the base dropdown's click handling and another after it creates
 * the blocker.
 */
#include "game/lobby/ui/DropDowmOverride.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace QZ::Main {

void DropDowmOverride::OnPointerClick(Engine::PointerEventData& eventData) {
  Dropdown::OnPointerClick(eventData);
  // Must follow the base call, which opens the list that the owner's callback looks for.
  if (OnItemClick) OnItemClick();
}

Engine::GameObject* DropDowmOverride::CreateBlocker(Engine::Canvas* rootCanvas) {
  Engine::GameObject* blocker = Dropdown::CreateBlocker(rootCanvas);
  if (OnBlockerClick) OnBlockerClick(blocker);
  return blocker;
}

void DropDowmOverride::SetSortingOrder(Engine::GameObject* object, int order) {
  if (object == nullptr) return;
  if (auto* canvas = object->GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(order);
}

}  // namespace QZ::Main
