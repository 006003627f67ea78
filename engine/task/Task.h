#pragma once

#include <coroutine>
#include <utility>

namespace Engine {

struct TaskRecord;

// A frame task: a C++20 coroutine that the task scheduler runs a piece at a
// time. It starts when handed to StartTask (or when another task awaits it)
// and runs until its first co_await of a wait (see Waits.h). Awaiting a Task
// runs it inside the awaiting task, which goes on when it ends. An exception
// that escapes a task is reported on the log stream and ends that task only.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    TaskRecord* record = nullptr;            // the started task this one runs in
    std::coroutine_handle<> continuation;    // the task awaiting this one

    Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Resumer {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
          if (self.promise().continuation) return self.promise().continuation;
          return std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return Resumer{};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    Handle await_suspend(Handle parent) noexcept {
      child.promise().record = parent.promise().record;
      child.promise().continuation = parent;
      return child;  // runs the child at once
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const& noexcept { return {handle_}; }
  Awaiter operator co_await() const&& noexcept { return {handle_}; }

 private:
  explicit Task(Handle handle) : handle_(handle) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

}  // namespace Engine
