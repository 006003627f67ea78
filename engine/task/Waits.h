#pragma once

#include <functional>

#include "engine/task/Task.h"

namespace Engine {

// What a frame task can co_await. Each wait is a plain value: one object may
// be shared and awaited by any number of tasks.

enum class TaskWaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Condition };

namespace TaskWaits {
// Parks the task on its record; false when it runs outside the scheduler
// (then it goes on at once).
bool Suspend(Task::Handle task, TaskWaitKind kind, double seconds = 0.0, std::function<bool()> condition = nullptr,
             bool expected = true);
}  // namespace TaskWaits

template <TaskWaitKind Kind>
struct SimpleWait {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Task::Handle task) const { return TaskWaits::Suspend(task, Kind); }
  void await_resume() const noexcept {}
};

// Goes on in the coroutine step of the next frame.
using NextFrame = SimpleWait<TaskWaitKind::NextFrame>;
// Goes on at the end of this frame (after rendering), or of the next one
// when awaited at the end of a frame or between frames.
using EndOfFrame = SimpleWait<TaskWaitKind::EndOfFrame>;

// Goes on in the first frame after `seconds` of game time (which stops at
// time scale 0) or of real time have passed; never in the same frame.
template <TaskWaitKind Kind>
struct SecondsWait {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Task::Handle task) const { return TaskWaits::Suspend(task, Kind, seconds); }
  void await_resume() const noexcept {}
};
using WaitForSeconds = SecondsWait<TaskWaitKind::ScaledSeconds>;
using WaitForRealSeconds = SecondsWait<TaskWaitKind::RealSeconds>;

// Tests the condition in the coroutine step of each following frame and goes
// on once it holds (WaitUntil) or no longer holds (WaitWhile). A condition
// that throws ends the task.
template <bool Expected>
struct ConditionWait {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Task::Handle task) const {
    return TaskWaits::Suspend(task, TaskWaitKind::Condition, 0.0, condition, Expected);
  }
  void await_resume() const noexcept {}
};
using WaitUntil = ConditionWait<true>;
using WaitWhile = ConditionWait<false>;

}  // namespace Engine
