#pragma once

#include "framework/base/FrameworkEntry.h"
#include "framework/base/Log.h"
#include "framework/event/EventComponent.h"

namespace Framework {

// Takes an event of type T from its pool, lets `fill` set its fields and
// queues it on the event hub. Without a hub the event is dropped with a warning.
template <class T, class Fill>
void FireEvent(const void* sender, Fill&& fill) {
  auto* hub = FrameworkEntry::GetComponent<EventComponent>();
  if (!hub) {
    Log::Warning("Event component is missing; an event was dropped.");
    return;
  }
  T* e = T::Acquire();
  fill(*e);
  hub->Fire(sender, e);
}

}  // namespace Framework
