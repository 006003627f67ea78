#include "hotfix/event/HFNotification.h"

#include "hotfix/entry/HFGameEntry.h"
#include "hotfix/event/HFEventArgs.h"

namespace QZ::Hotfix {

void HFNotification::AddNotification(int eventId, const Framework::EventHandler& handler) {
  SubscribeNotification(eventId, handler);
}

void HFNotification::SubscribeNotification(int eventId, const Framework::EventHandler& handler) {
  EventManager& events = HFGameEntry::Event();
  if (!events.Check(eventId, handler)) events.Subscribe(eventId, handler);
}

void HFNotification::RemoveNotification(int eventId, const Framework::EventHandler& handler) {
  UnsubscribeNotification(eventId, handler);
}

void HFNotification::UnsubscribeNotification(int eventId, const Framework::EventHandler& handler) {
  EventManager& events = HFGameEntry::Event();
  if (events.Check(eventId, handler)) events.Unsubscribe(eventId, handler);
}

void HFNotification::Push(const void* sender, int eventId, const std::string& key, std::any userData) {
  EventManager& events = HFGameEntry::Event();
  events.Fire(sender ? sender : &events, HFEventArgs::Create(eventId, key, std::move(userData)));
}

void HFNotification::PushNow(const void* sender, int eventId, const std::string& key, std::any userData) {
  HFGameEntry::Event().FireNow(sender, HFEventArgs::Create(eventId, key, std::move(userData)));
}

void HFNotification::Fire(const void* sender, HFGameEventArgs* e) { HFGameEntry::Event().Fire(sender, e); }

void HFNotification::FireNow(const void* sender, HFGameEventArgs* e) { HFGameEntry::Event().FireNow(sender, e); }

}  // namespace QZ::Hotfix
