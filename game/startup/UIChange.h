#pragma once

#include <any>

#include "framework/event/EventComponent.h"
#include "game/startup/ui/UIChangeEventArgs.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

// Fires the queued UI change event that tells open forms to refresh; a run
// without an event hub has no forms to tell.
struct UIChange {
  static void Fire(UIChangeEventType type, std::any userData = {}) {
    if (Framework::EventComponent* hub = GameEntryBase::Event())
      hub->Fire(nullptr, UIChangeEventArgs::Create(type, std::move(userData)));
  }
};

}  // namespace QZ::Main
