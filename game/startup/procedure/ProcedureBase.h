#pragma once

#include "framework/event/EventHandler.h"
#include "framework/procedure/ProcedureBase.h"

namespace QZ::Main {

using ProcedureOwner = Framework::ProcedureOwner;

// The game's procedures: the states of the start-up chain and of the game.
class ProcedureBase : public Framework::ProcedureBase {
 public:
  // True for the start-up procedures, which run before the form framework
  // is ready; nothing reads it.
  virtual bool UseNativeDialog() const = 0;

 protected:
  // On the registry's event hub. Unsubscribing is quiet when the hub is gone
  // or already let the handler go (the framework shuts the hub down first).
  static void Subscribe(int eventId, const Framework::EventHandler& handler);
  static void Unsubscribe(int eventId, const Framework::EventHandler& handler);
};

}  // namespace QZ::Main
