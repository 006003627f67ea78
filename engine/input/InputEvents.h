#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

// The queue between the window system and the engine: a backend (or a test)
// pushes events as they arrive, the event system takes them all once a frame.
// A new engine run (Loop::Start) empties it.
class InputEvents {
 public:
  static void Push(InputEvent event);
  // The queued events in arrival order; the queue is empty afterwards.
  static std::vector<InputEvent> TakeAll();
  static size_t count();
  static void Clear();
};

}  // namespace Engine
