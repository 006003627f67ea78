/*
 * Drives started tasks from the frame loop. Start makes a record and runs the task at once; a
 * co_await of a wait comes back through TaskWaits::Suspend, which notes on that record what to
 * wait for, and RunPhase later resumes those that are due. Stopping only sets a flag, as the frame
 * may still be on the call stack. Sweep destroys dead records, but only when busy_ is zero, so
 * every resume and every walk that can run game code raises that counter.
 */
#include "engine/task/TaskScheduler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SafeInvoke.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
// Frame lengths add up in float steps; a wait this close to its end is over.
constexpr double kEndTolerance = 1e-6;

// A scene object, or a component of one, that is not active in the hierarchy.
bool IsInactiveSceneHost(const Object& host) {
  if (const auto* object = dynamic_cast<const GameObject*>(&host)) return !object->activeInHierarchy();
  if (const auto* component = dynamic_cast<const Component*>(&host)) {
    return !component->gameObject()->activeInHierarchy();
  }
  return false;
}
}  // namespace

// Returning false makes await_suspend resume the coroutine at once, so an unstarted task runs past
// its wait instead of hanging.
bool TaskWaits::Suspend(Task::Handle task, TaskWaitKind kind, double seconds, std::function<bool()> condition,
                        bool expected) {
  TaskRecord* record = task.promise().record;
  if (!record) {
    Debug::LogError("A frame task awaited a wait without being started by StartTask");
    return false;
  }
  // The innermost task's handle is stored, not the root's, so a resume goes straight to the wait;
  // the awaiting tasks follow through their continuations.
  record->waiting = task;
  record->wait = kind;
  record->frame = Time::frameCount();
  record->condition = std::move(condition);
  record->expected = expected;
  if (kind == TaskWaitKind::ScaledSeconds) record->until = Time::timeAsDouble() + seconds;
  if (kind == TaskWaitKind::RealSeconds) record->until = Time::realtimeSinceStartupAsDouble() + seconds;
  return true;
}

TaskScheduler& TaskScheduler::Instance() {
  static TaskScheduler scheduler;
  return scheduler;
}

TaskScheduler::TaskScheduler() { Loop::Register(this, LoopOrder::Tasks); }

TaskHandle TaskScheduler::Start(const Object& host, Task task) {
  if (!task.valid() || task.done()) return {};
  if (IsInactiveSceneHost(host)) {
    Debug::LogError("A frame task could not be started because its host '" + host.name() + "' is inactive");
    return {};
  }
  auto owned = std::make_unique<TaskRecord>();
  TaskRecord& record = *owned;
  record.id = nextId_++;
  record.host = &host;
  record.hostLife = host.LifeToken();
  record.root = std::move(task);
  record.root.handle().promise().record = &record;
  record.waiting = record.root.handle();
  records_.push_back(std::move(owned));
  // Copied out first, because the Sweep below frees the record when the task already ended without
  // a wait; the caller then holds an id that Find no longer knows.
  const TaskHandle handle{record.id};
  Resume(record);
  Sweep();
  return handle;
}

TaskRecord* TaskScheduler::Find(TaskHandle task) const {
  if (!task) return nullptr;
  for (const auto& record : records_) {
    if (record->id == task.id) return record.get();
  }
  return nullptr;
}

void TaskScheduler::Stop(TaskHandle task) {
  // Called from inside a running task, this only marks the record, since busy_ holds Sweep back;
  // removal follows at a later Sweep.
  if (TaskRecord* record = Find(task)) record->stopped = true;
  Sweep();
}

void TaskScheduler::StopAll(const Object& host) {
  for (const auto& record : records_) {
    if (record->host == &host) record->stopped = true;
  }
  Sweep();
}

bool TaskScheduler::IsRunning(TaskHandle task) const {
  const TaskRecord* record = Find(task);
  return record && record->alive();
}

int TaskScheduler::RunningCount(const Object* host) const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(), [host](const auto& record) {
    return record->alive() && (host == nullptr || record->host == host);
  }));
}

void TaskScheduler::RunPhase(LoopPhase phase) {
  if (phase == LoopPhase::Coroutines) ResumeWaiting();
  if (phase == LoopPhase::EndOfFrame) ResumeEndOfFrame();
  Sweep();  // also after the scene's deferred destruction in the cleanup step
}

void TaskScheduler::Reset() {
  for (const auto& record : records_) record->stopped = true;
  Sweep();
}

bool TaskScheduler::Ready(TaskRecord& record) {
  if (!record.alive() || record.running || !record.waiting) return false;
  // Keeps a wait of zero seconds, or a condition that already holds, from going on in the frame it
  // was parked in.
  if (Time::frameCount() <= record.frame) return false;
  switch (record.wait) {
    case TaskWaitKind::NextFrame:
      return true;
    case TaskWaitKind::ScaledSeconds:
      // With until at 2.0, a clock of 1.9999995 already counts as reached, which spares the task
      // an extra frame.
      return Time::timeAsDouble() >= record.until - kEndTolerance;
    case TaskWaitKind::RealSeconds:
      return Time::realtimeSinceStartupAsDouble() >= record.until - kEndTolerance;
    case TaskWaitKind::Condition: {
      bool value = false;
      if (!SafeInvoke([&] { value = record.condition && record.condition(); })) {
        record.stopped = true;
        return false;
      }
      return value == record.expected;
    }
    case TaskWaitKind::None:
    case TaskWaitKind::EndOfFrame:
      return false;
  }
  return false;
}

void TaskScheduler::Resume(TaskRecord& record) {
  if (!record.alive() || record.running || !record.waiting) return;
  // Emptied before resuming, because the task may park again during the call and Suspend then
  // writes the next wait into these same fields.
  const std::coroutine_handle<> next = std::exchange(record.waiting, {});
  record.wait = TaskWaitKind::None;
  record.condition = nullptr;
  record.running = true;
  ++busy_;
  next.resume();  // exceptions end in the promise, never here
  --busy_;
  record.running = false;
}

void TaskScheduler::ResumeWaiting() {
  ++busy_;
  // By index: tasks started meanwhile are appended (and park for a later frame).
  for (size_t i = 0; i < records_.size(); ++i) {
    // The reference outlives growth of records_, as each record is held by its own unique_ptr and
    // busy_ blocks removal.
    TaskRecord& record = *records_[i];
    if (Ready(record)) Resume(record);
  }
  --busy_;
}

void TaskScheduler::ResumeEndOfFrame() {
  ++busy_;
  // Only those parked before this step began; one that parks again here
  // waits for the end of the next frame.
  std::vector<TaskRecord*> due;
  for (const auto& record : records_) {
    if (record->wait == TaskWaitKind::EndOfFrame) due.push_back(record.get());
  }
  for (TaskRecord* record : due) {
    if (record->wait == TaskWaitKind::EndOfFrame) Resume(*record);
  }
  --busy_;
}

void TaskScheduler::Sweep() {
  if (busy_ > 0) return;
  // A destructor that calls Stop makes a nested Sweep, which returns at once; the loop then finds
  // the newly dead record on its next pass.
  ++busy_;
  // Destroying a frame runs destructors of game code, which may start or stop
  // tasks: take the dead records out of the list first.
  while (true) {
    const auto dead = std::stable_partition(records_.begin(), records_.end(),
                                            [](const auto& record) { return record->alive() || record->running; });
    if (dead == records_.end()) break;
    std::vector<std::unique_ptr<TaskRecord>> gone(std::make_move_iterator(dead),
                                                  std::make_move_iterator(records_.end()));
    records_.erase(dead, records_.end());
    gone.clear();
  }
  --busy_;
}

}  // namespace Engine
