/*
 * Forwards the free task functions to the one TaskScheduler, so callers need only a handle. The
 * first use of Instance() creates the scheduler and registers it with the loop.
 */
#include "engine/task/Tasks.h"

#include "engine/task/TaskScheduler.h"

namespace Engine {

TaskHandle StartTask(const Object& host, Task task) { return TaskScheduler::Instance().Start(host, std::move(task)); }
void StopTask(TaskHandle task) { TaskScheduler::Instance().Stop(task); }
void StopAllTasks(const Object& host) { TaskScheduler::Instance().StopAll(host); }
bool IsTaskRunning(TaskHandle task) { return TaskScheduler::Instance().IsRunning(task); }
int RunningTaskCount(const Object* host) { return TaskScheduler::Instance().RunningCount(host); }

}  // namespace Engine
