/*
 * Builds match-state events and passes them to the event hub. Create sets both fields of the
 * object it acquires, and FireOnHub creates no event when there is no hub.
 */
#include "game/match/GameStateChangeEventArgs.h"

#include "framework/event/EventComponent.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

GameStateChangeEventArgs* GameStateChangeEventArgs::Create(GameState eventType, std::any userData) {
  GameStateChangeEventArgs* e = Acquire();
  e->EventType = eventType;
  e->UserData = std::move(userData);
  return e;
}

void GameStateChangeEventArgs::FireOnHub(const void* sender, GameState eventType) {
  Framework::EventComponent* hub = GameEntryBase::Event();
  if (hub != nullptr) hub->Fire(sender, Create(eventType));
}

}  // namespace QZ::Main
