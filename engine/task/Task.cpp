/*
 * Turns an exception escaping a task into a log entry, rethrowing it to learn its type.
 */
#include "engine/task/Task.h"

#include <exception>

#include "engine/core/Debug.h"

namespace Engine {

void Task::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException("unknown exception in a frame task");
  }
}

}  // namespace Engine
