#pragma once

#include <cstdint>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace Engine {

class Object;

// Names a started task. An empty handle is allowed everywhere.
struct TaskHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TaskHandle&) const = default;
};

// Starts `task` on `host` and runs it at once up to its first wait. The task
// stops (its frame is destroyed without running further) when the host is
// destroyed, when a scene host (a GameObject or a component of one) stops
// being active in the hierarchy, or on StopTask / StopAllTasks. A scene host
// that is inactive cannot start a task. A task that stops itself runs on
// to its next wait and stops there.
TaskHandle StartTask(const Object& host, Task task);
void StopTask(TaskHandle task);
void StopAllTasks(const Object& host);
bool IsTaskRunning(TaskHandle task);
// Running tasks of the host, or of every host for nullptr.
int RunningTaskCount(const Object* host = nullptr);

}  // namespace Engine
