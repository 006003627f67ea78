#pragma once

#include <deque>
#include <unordered_map>

#include "framework/base/FrameworkComponent.h"
#include "framework/event/EventHandler.h"
#include "framework/event/GameEventArgs.h"

namespace Framework {

// The event hub. Handlers subscribe to an event id; events are delivered
// either queued (Fire: at the hub's next update, first in first out; an
// event fired during a delivery waits for a later update) or at once
// (FireNow). A delivery calls, in subscription order, the handlers that were
// subscribed when it began and still are when their turn comes; subscribing
// and unsubscribing inside a handler is safe. A handler that throws is
// reported on the engine log and the others still run. After delivery the
// event goes back to the reference pool.
class EventComponent : public FrameworkComponent {
 public:
  static constexpr int kPriority = 100;
  EventComponent() : FrameworkComponent(kPriority) {}
  ~EventComponent() override;

  // Handlers subscribed to the id.
  int Count(int id) const;
  // Events waiting for the next update.
  int EventCount() const { return static_cast<int>(queue_.size()); }

  bool Check(int id, const EventHandler& handler) const;
  // Throws FrameworkException for an empty handler or one already subscribed to the id.
  void Subscribe(int id, EventHandler handler);
  // Throws FrameworkException when the handler is not subscribed to the id.
  void Unsubscribe(int id, const EventHandler& handler);
  // Receives the events that have no handler.
  void SetDefaultHandler(EventHandler::Function handler) { defaultHandler_ = std::move(handler); }

  // `e` must come from the reference pool (GameEvent<T>::Acquire); the hub
  // owns it from here on. Throws FrameworkException otherwise.
  void Fire(const void* sender, GameEventArgs* e);
  void FireNow(const void* sender, GameEventArgs* e);

  void Update(float elapseSeconds, float realElapseSeconds) override;
  // Drops every subscription and gives the waiting events back to the pool.
  void Shutdown() override;

 private:
  struct Subscription {
    EventHandler handler;
    bool active = true;
  };
  struct Pending {
    const void* sender;
    GameEventArgs* e;
  };
  // Deques keep references stable while handlers subscribe during a delivery;
  // unsubscribed entries are only marked and are erased once no delivery runs.
  using HandlerList = std::deque<Subscription>;

  static void CheckPooled(const GameEventArgs* e);
  void Deliver(const void* sender, GameEventArgs* e);
  Subscription* Find(int id, const EventHandler& handler);
  void Compact();

  std::unordered_map<int, HandlerList> handlers_;
  std::deque<Pending> queue_;
  EventHandler::Function defaultHandler_;
  int deliveryDepth_ = 0;
  bool needsCompact_ = false;
};

}  // namespace Framework
