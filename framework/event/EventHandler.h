#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A handler of the event hub together with its identity, so that the very
// handler that was subscribed can be checked and unsubscribed later:
//   EventHandler(this, &Form::OnStep)           a member function of an object
//   EventHandler(&OnStep)                       a free or static function
//   EventHandler(this, "step", [this](...) {})  any callable, named by owner and key
// Two handlers are the same when their identities are, whatever they call.
class EventHandler {
 public:
  using Function = std::function<void(const void* sender, const GameEventArgs& e)>;

  EventHandler() = default;

  template <class C>
  EventHandler(C* object, void (C::*method)(const void*, const GameEventArgs&))
      : function_([object, method](const void* sender, const GameEventArgs& e) { (object->*method)(sender, e); }),
        owner_(object),
        key_(KeyOf(method)) {}

  template <class C>
  EventHandler(const C* object, void (C::*method)(const void*, const GameEventArgs&) const)
      : function_([object, method](const void* sender, const GameEventArgs& e) { (object->*method)(sender, e); }),
        owner_(object),
        key_(KeyOf(method)) {}

  EventHandler(void (*fn)(const void*, const GameEventArgs&))  // NOLINT: implicit, like a delegate
      : function_(fn), key_(fn ? KeyOf(fn) : std::string()) {}

  EventHandler(const void* owner, std::string key, Function fn)
      : function_(std::move(fn)), owner_(owner), key_("key:" + std::move(key)) {}

  explicit operator bool() const { return static_cast<bool>(function_); }
  bool operator==(const EventHandler& other) const { return owner_ == other.owner_ && key_ == other.key_; }

  void operator()(const void* sender, const GameEventArgs& e) const { function_(sender, e); }

 private:
  // The bytes of a (member) function pointer plus its type name.
  template <class P>
  static std::string KeyOf(P pointer) {
    std::string key(sizeof(P), '\0');
    std::memcpy(key.data(), &pointer, sizeof(P));
    return key + typeid(P).name();
  }

  Function function_;
  const void* owner_ = nullptr;
  std::string key_;
};

}  // namespace Framework
