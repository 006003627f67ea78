#pragma once

#include <any>
#include <functional>
#include <string>

namespace QZ::Hotfix {

class Fsm;

// A state's handler of a machine event, with an identity (owner and key) so
// that the very handler subscribed can be unsubscribed again.
class FsmEventHandler {
 public:
  using Function = std::function<void(Fsm& fsm, const void* sender, const std::any& userData)>;

  FsmEventHandler() = default;
  FsmEventHandler(const void* owner, std::string key, Function function)
      : function_(std::move(function)), owner_(owner), key_(std::move(key)) {}

  explicit operator bool() const { return static_cast<bool>(function_); }
  bool operator==(const FsmEventHandler& other) const { return owner_ == other.owner_ && key_ == other.key_; }
  void operator()(Fsm& fsm, const void* sender, const std::any& userData) const { function_(fsm, sender, userData); }

 private:
  Function function_;
  const void* owner_ = nullptr;
  std::string key_;
};

}  // namespace QZ::Hotfix
