/*
 * Delivers events to handlers, either at once or from a queue, and keeps the handler lists usable
 * while deliveries nest. Fire and FireNow both check the event first; Update drains the queue into
 * Deliver, which runs the handlers and then releases the event. Unsubscribe and Shutdown only mark
 * entries inactive, and Compact erases them once deliveryDepth_ is zero.
 */
#include "framework/event/EventComponent.h"

#include <algorithm>
#include <string>

#include "engine/core/SafeInvoke.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/pool/ReferencePool.h"

namespace Framework {

EventComponent::~EventComponent() { Shutdown(); }

int EventComponent::Count(int id) const {
  const auto found = handlers_.find(id);
  if (found == handlers_.end()) return 0;
  return static_cast<int>(
      std::count_if(found->second.begin(), found->second.end(), [](const Subscription& s) { return s.active; }));
}

bool EventComponent::Check(int id, const EventHandler& handler) const {
  return const_cast<EventComponent*>(this)->Find(id, handler) != nullptr;
}

EventComponent::Subscription* EventComponent::Find(int id, const EventHandler& handler) {
  const auto found = handlers_.find(id);
  if (found == handlers_.end()) return nullptr;
  for (Subscription& s : found->second) {
    // Inactive entries are passed over, so a handler that unsubscribed during a delivery can
    // subscribe again before Compact; it then gets a new entry at the end.
    if (s.active && s.handler == handler) return &s;
  }
  return nullptr;
}

void EventComponent::Subscribe(int id, EventHandler handler) {
  if (!handler) throw FrameworkException("Event handler is invalid.");
  if (Find(id, handler)) {
    throw FrameworkException("Event '" + std::to_string(id) + "' is already subscribed by this handler.");
  }
  handlers_[id].push_back(Subscription{std::move(handler)});
}

void EventComponent::Unsubscribe(int id, const EventHandler& handler) {
  Subscription* subscription = Find(id, handler);
  if (!subscription) {
    throw FrameworkException("Event '" + std::to_string(id) + "' is not subscribed by this handler.");
  }
  subscription->active = false;
  needsCompact_ = true;
  if (deliveryDepth_ == 0) Compact();
}

void EventComponent::CheckPooled(const GameEventArgs* e) {
  if (!e) throw FrameworkException("Event is invalid.");
  if (!ReferencePool::IsAcquired(e)) {
    throw FrameworkException("Event '" + std::to_string(e->Id()) + "' was not acquired from the reference pool.");
  }
}

void EventComponent::Fire(const void* sender, GameEventArgs* e) {
  // Throws before the push, so a refused event never enters the queue.
  CheckPooled(e);
  queue_.push_back(Pending{sender, e});
}

void EventComponent::FireNow(const void* sender, GameEventArgs* e) {
  CheckPooled(e);
  Deliver(sender, e);
}

void EventComponent::Update(float, float) {
  // Only what was waiting when the update began; later events wait.
  for (size_t waiting = queue_.size(); waiting > 0 && !queue_.empty(); --waiting) {
    // Copied and popped before delivery because a handler may call Fire or Shutdown and change
    // queue_; after a Shutdown the empty check ends the loop.
    const Pending next = queue_.front();
    queue_.pop_front();
    Deliver(next.sender, next.e);
  }
}

void EventComponent::Deliver(const void* sender, GameEventArgs* e) {
  const int id = e->Id();
  int called = 0;
  if (const auto found = handlers_.find(id); found != handlers_.end()) {
    HandlerList& list = found->second;  // map references survive rehashing
    // Fixed before the loop: with 2 entries, a third one subscribed by a handler is not reached
    // for this event.
    const size_t present = list.size();
    // A count, not a flag, since a handler may call FireNow. The inner delivery ends at depth 1
    // and leaves marked entries in place for the outer loop, which still indexes the list.
    ++deliveryDepth_;
    for (size_t i = 0; i < present; ++i) {
      const Subscription& s = list[i];
      if (!s.active) continue;
      ++called;
      Engine::SafeInvoke([&] { s.handler(sender, *e); });
    }
    --deliveryDepth_;
  }
  if (called == 0) {
    if (defaultHandler_) {
      Engine::SafeInvoke([&] { defaultHandler_(sender, *e); });
    } else {
      Log::Error("Event '" + std::to_string(id) + "' has no handler.");
    }
  }
  if (deliveryDepth_ == 0 && needsCompact_) Compact();
  // Comes last because the handlers receive a reference to the event.
  Engine::SafeInvoke([&] { ReferencePool::Release(e); });
}

void EventComponent::Compact() {
  needsCompact_ = false;
  for (auto it = handlers_.begin(); it != handlers_.end();) {
    std::erase_if(it->second, [](const Subscription& s) { return !s.active; });
    it = it->second.empty() ? handlers_.erase(it) : std::next(it);
  }
}

void EventComponent::Shutdown() {
  std::deque<Pending> waiting;
  waiting.swap(queue_);
  for (const Pending& p : waiting) Engine::SafeInvoke([&] { ReferencePool::Release(p.e); });
  for (auto& [id, list] : handlers_) {
    for (Subscription& s : list) s.active = false;
  }
  needsCompact_ = true;
  // When a handler calls Shutdown, the entries are only marked here and the outermost Deliver
  // erases them.
  if (deliveryDepth_ == 0) Compact();
  defaultHandler_ = nullptr;
}

}  // namespace Framework
