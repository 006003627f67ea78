#pragma once

#include <exception>
#include <utility>

#include "engine/core/Debug.h"

namespace Engine {

// Runs a callback of game code. What it throws is reported on the log stream
// as an exception and goes no further, so one failing callback never stops
// the frame loop or the other callbacks of the same frame.
template <class F>
bool SafeInvoke(F&& fn) {
  try {
    std::forward<F>(fn)();
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException("unknown exception");
  }
  return false;
}

}  // namespace Engine
