#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SafeInvoke.h"

namespace Engine {

// A list of callbacks that widgets raise (a button's click, a toggle's new
// value). AddListener returns a token that removes that one listener; a
// listener added with an owner is also removed by RemoveListeners(owner) and
// is skipped once the owner is destroyed. Invoke calls the listeners present
// when it starts and not removed since; one that throws is reported and the
// others still run. Listeners belong to one instance: a copy (a cloned
// widget) starts with none.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Token = int;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) = delete;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  // Returns 0 (and adds nothing) for an empty function.
  Token AddListener(Listener fn, const Object* owner = nullptr) {
    if (!fn) return 0;
    Entry entry{++lastToken_, std::move(fn), owner, owner ? owner->LifeToken() : std::weak_ptr<const void>()};
    entries_.push_back(std::move(entry));
    return lastToken_;
  }
  bool RemoveListener(Token token) {
    return std::erase_if(entries_, [token](const Entry& e) { return e.token == token; }) > 0;
  }
  // Listeners added without an owner are not touched (nullptr removes none).
  int RemoveListeners(const Object* owner) {
    if (owner == nullptr) return 0;
    return static_cast<int>(std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; }));
  }
  void RemoveAllListeners() { entries_.clear(); }
  // Listeners whose owner (if any) is still alive.
  int listenerCount() const {
    int count = 0;
    for (const Entry& e : entries_) count += e.Live() ? 1 : 0;
    return count;
  }

  void Invoke(Args... args) const {
    std::vector<Token> tokens;
    tokens.reserve(entries_.size());
    for (const Entry& e : entries_) tokens.push_back(e.token);
    for (const Token token : tokens) {
      const Entry* entry = Find(token);
      if (!entry || !entry->Live()) continue;
      const Listener fn = entry->fn;  // the listener may remove itself
      SafeInvoke([&] { fn(args...); });
    }
  }

 private:
  struct Entry {
    Token token;
    Listener fn;
    const Object* owner;
    std::weak_ptr<const void> life;
    bool Live() const { return owner == nullptr || !life.expired(); }
  };
  const Entry* Find(Token token) const {
    for (const Entry& e : entries_) {
      if (e.token == token) return &e;
    }
    return nullptr;
  }

  std::vector<Entry> entries_;
  Token lastToken_ = 0;
};

}  // namespace Engine
