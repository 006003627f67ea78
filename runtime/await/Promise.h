#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SafeInvoke.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "framework/base/FrameworkException.h"

namespace QZ {

// The pending result of an asynchronous operation: completed once with a
// value or failed once with an error text; later attempts are ignored.
// Continuations added with OnDone run at completion (or at once when it is
// done already). A frame task awaits it with `co_await promise`: the task
// goes on in the frame after completion, receives the value, or gets a
// Framework::FrameworkException carrying the error text.
template <class T>
class Promise {
 public:
  Promise() : state_(std::make_shared<State>()) {}

  bool IsCompleted() const { return state_->done; }
  bool IsFaulted() const { return state_->done && state_->error.has_value(); }
  // The value once completed without error.
  const std::optional<T>& Result() const { return state_->value; }
  const std::string& Error() const {
    static const std::string none;
    return state_->error ? *state_->error : none;
  }

  // False when the promise was done already.
  bool SetResult(T value) const {
    if (state_->done) return false;
    state_->value = std::move(value);
    Finish();
    return true;
  }
  bool SetError(std::string error) const {
    if (state_->done) return false;
    state_->error = std::move(error);
    Finish();
    return true;
  }

  void OnDone(std::function<void(const Promise&)> continuation) const {
    if (state_->done) {
      Engine::SafeInvoke([&] { continuation(*this); });
    } else {
      state_->continuations.push_back(std::move(continuation));
    }
  }

  struct Awaiter {
    Promise promise;
    bool await_ready() const noexcept { return promise.IsCompleted(); }
    bool await_suspend(Engine::Task::Handle task) const {
      auto state = promise.state_;
      return Engine::TaskWaits::Suspend(task, Engine::TaskWaitKind::Condition, 0.0, [state] { return state->done; });
    }
    T await_resume() const {
      if (promise.IsFaulted()) throw Framework::FrameworkException(promise.Error());
      return *promise.Result();
    }
  };
  Awaiter operator co_await() const { return Awaiter{*this}; }

  bool operator==(const Promise& other) const { return state_ == other.state_; }

 private:
  struct State {
    bool done = false;
    std::optional<T> value;
    std::optional<std::string> error;
    std::vector<std::function<void(const Promise&)>> continuations;
  };

  void Finish() const {
    state_->done = true;
    auto continuations = std::move(state_->continuations);
    state_->continuations.clear();
    for (auto& continuation : continuations) Engine::SafeInvoke([&] { continuation(*this); });
  }

  std::shared_ptr<State> state_;
};

}  // namespace QZ
