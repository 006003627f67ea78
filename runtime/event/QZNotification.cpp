#include "runtime/event/QZNotification.h"

#include "framework/event/EventComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/event/QZEventArgs.h"
#include "runtime/log/QZDebug.h"

namespace QZ {

namespace {

Framework::EventComponent* Hub() {
  Framework::EventComponent* hub = GameEntryBase::Event();
  if (!hub) QZDebug::Error("QZNotification: there is no event component.");
  return hub;
}

}  // namespace

void QZNotification::AddNotification(int eventId, const Framework::EventHandler& handler) {
  Framework::EventComponent* hub = Hub();
  if (hub && handler && !hub->Check(eventId, handler)) hub->Subscribe(eventId, handler);
}

void QZNotification::RemoveNotification(int eventId, const Framework::EventHandler& handler) {
  Framework::EventComponent* hub = Hub();
  if (hub && hub->Check(eventId, handler)) hub->Unsubscribe(eventId, handler);
}

void QZNotification::Push(const void* sender, int eventId, const std::string& key, std::any userData) {
  if (Framework::EventComponent* hub = Hub()) hub->Fire(sender, QZEventArgs::Create(eventId, key, std::move(userData)));
}

void QZNotification::PushNow(const void* sender, int eventId, const std::string& key, std::any userData) {
  if (Framework::EventComponent* hub = Hub()) {
    hub->FireNow(sender, QZEventArgs::Create(eventId, key, std::move(userData)));
  }
}

}  // namespace QZ
