/*
 * Connects procedures to the event hub, doing nothing when there is none.
 */
#include "game/startup/procedure/ProcedureBase.h"

#include "framework/event/EventComponent.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

void ProcedureBase::Subscribe(int eventId, const Framework::EventHandler& handler) {
  if (Framework::EventComponent* events = GameEntryBase::Event()) events->Subscribe(eventId, handler);
}

void ProcedureBase::Unsubscribe(int eventId, const Framework::EventHandler& handler) {
  Framework::EventComponent* events = GameEntryBase::Event();
  // Check comes first so that a handler already removed is not unsubscribed twice, for example
  // during shutdown.
  if (events && events->Check(eventId, handler)) events->Unsubscribe(eventId, handler);
}

}  // namespace QZ::Main
