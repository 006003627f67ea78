#pragma once

#include <any>
#include <string>

#include "framework/event/EventHandler.h"

namespace QZ {

// Subscription and firing helpers over the registry's event hub. A pair of
// event id and handler is subscribed at most once; adding it again or
// removing one that is not subscribed does nothing. Without an event hub
// every call logs an error and does nothing.
class QZNotification {
 public:
  static void AddNotification(int eventId, const Framework::EventHandler& handler);
  static void SubscribeNotification(int eventId, const Framework::EventHandler& handler) {
    AddNotification(eventId, handler);
  }
  static void RemoveNotification(int eventId, const Framework::EventHandler& handler);
  static void UnsubscribeNotification(int eventId, const Framework::EventHandler& handler) {
    RemoveNotification(eventId, handler);
  }

  // Queued: the handlers run during the hub's next update.
  static void Push(const void* sender, int eventId, const std::string& key, std::any userData);
  // At once: the handlers run before the call returns.
  static void PushNow(const void* sender, int eventId, const std::string& key, std::any userData);
};

}  // namespace QZ
