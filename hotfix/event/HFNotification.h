#pragma once

#include <any>
#include <string>

#include "framework/event/EventHandler.h"
#include "hotfix/event/HFGameEventArgs.h"

namespace QZ::Hotfix {

// The layer's short way to its event manager (HFGameEntry::Event()):
// subscribing twice or unsubscribing what is not subscribed does nothing.
class HFNotification {
 public:
  static void AddNotification(int eventId, const Framework::EventHandler& handler);
  static void SubscribeNotification(int eventId, const Framework::EventHandler& handler);
  static void RemoveNotification(int eventId, const Framework::EventHandler& handler);
  static void UnsubscribeNotification(int eventId, const Framework::EventHandler& handler);

  // A general event, queued; without a sender the event manager is the sender.
  static void Push(const void* sender, int eventId, const std::string& key, std::any userData);
  // A general event delivered at once, with the sender as given.
  static void PushNow(const void* sender, int eventId, const std::string& key, std::any userData);

  static void Fire(const void* sender, HFGameEventArgs* e);
  static void FireNow(const void* sender, HFGameEventArgs* e);
};

}  // namespace QZ::Hotfix
