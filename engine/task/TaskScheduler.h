#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/task/Tasks.h"
#include "engine/time/Loop.h"

namespace Engine {

// One started task with everything it runs: the task, the tasks it awaits,
// and the one wait the innermost of them is parked on.
struct TaskRecord {
  uint64_t id = 0;
  const Object* host = nullptr;
  std::weak_ptr<const void> hostLife;
  Task root;
  std::coroutine_handle<> waiting;
  TaskWaitKind wait = TaskWaitKind::None;
  int frame = 0;         // frame in which it parked
  double until = 0.0;    // for the timed waits
  std::function<bool()> condition;
  bool expected = true;
  bool running = false;
  bool stopped = false;

  bool alive() const { return !stopped && !hostLife.expired() && !root.done(); }
};

// Runs frame tasks: timed, next-frame and condition waits in the coroutine
// step, end-of-frame waits at the end of the frame, and destroys the frames
// of stopped tasks and of tasks whose host is gone. Frames are destroyed only
// between task steps, never while the scheduler walks its list.
class TaskScheduler final : public LoopSystem {
 public:
  static TaskScheduler& Instance();

  TaskHandle Start(const Object& host, Task task);
  void Stop(TaskHandle task);
  void StopAll(const Object& host);
  bool IsRunning(TaskHandle task) const;
  int RunningCount(const Object* host) const;

  void RunPhase(LoopPhase phase) override;
  void Reset() override;

 private:
  TaskScheduler();
  bool Ready(TaskRecord& record);
  void Resume(TaskRecord& record);
  void ResumeWaiting();
  void ResumeEndOfFrame();
  void Sweep();
  TaskRecord* Find(TaskHandle task) const;

  std::vector<std::unique_ptr<TaskRecord>> records_;
  uint64_t nextId_ = 1;
  int busy_ = 0;  // steps and walks in progress
};

}  // namespace Engine
