#pragma once

#include <any>

#include "framework/event/EventComponent.h"
#include "game/startup/ui/UIChangeEventArgs.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

// Fires the queued UI change event that tells open forms to refresh, with
// the firing manager or form as sender; a run without an event hub has no
// forms to tell.
struct UIChange {
  static void Fire(const void* sender, UIChangeEventType type, std::any userData = {}) {
    if (Framework::EventComponent* hub = GameEntryBase::Event())
      hub->Fire(sender, UIChangeEventArgs::Create(type, std::move(userData)));
  }
};

}  // namespace QZ::Main
