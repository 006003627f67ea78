/*
 * Builds start-up step events and queues them on the event hub.
 */
#include "game/startup/UpdateResourceEventArgs.h"

#include "framework/event/EventComponent.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

UpdateResourceEventArgs* UpdateResourceEventArgs::Create(UpdateResourceEventType eventType, std::any userData) {
  UpdateResourceEventArgs* e = Acquire();
  // Both fields must be set here, because Clear leaves the old values in place.
  e->EventType = eventType;
  e->UserData = std::move(userData);
  return e;
}

void UpdateResourceEventArgs::Fire(const void* sender, UpdateResourceEventType eventType) {
  // The event is acquired only once a hub is found.
  if (Framework::EventComponent* hub = GameEntryBase::Event()) hub->Fire(sender, Create(eventType));
}

}  // namespace QZ::Main
