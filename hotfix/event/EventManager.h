#pragma once

#include "framework/event/EventComponent.h"
#include "framework/event/EventHandler.h"
#include "hotfix/event/HFGameEventArgs.h"

namespace QZ::Hotfix {

// The layer's own event hub. An id may have no handler or several; one
// handler subscribes to an id once. Fire queues until the next Update;
// FireNow delivers at once. Events come from the reference pool and go back
// after delivery.
class EventManager {
 public:
  int Count(int id) const { return m_EventPool.Count(id); }
  int EventCount() const { return m_EventPool.EventCount(); }

  bool Check(int id, const Framework::EventHandler& handler) const { return m_EventPool.Check(id, handler); }
  // Throw FrameworkException for an empty handler or one already subscribed.
  void Subscribe(int id, Framework::EventHandler handler);
  void Unsubscribe(int id, const Framework::EventHandler& handler) { m_EventPool.Unsubscribe(id, handler); }
  void SetDefaultHandler(Framework::EventHandler::Function handler) { m_EventPool.SetDefaultHandler(std::move(handler)); }

  void Fire(const void* sender, HFGameEventArgs* e) { m_EventPool.Fire(sender, e); }
  void FireNow(const void* sender, HFGameEventArgs* e) { m_EventPool.FireNow(sender, e); }

  void Update(float elapseSeconds, float realElapseSeconds) { m_EventPool.Update(elapseSeconds, realElapseSeconds); }
  void Shutdown() { m_EventPool.Shutdown(); }

 private:
  Framework::EventComponent m_EventPool;
};

}  // namespace QZ::Hotfix
