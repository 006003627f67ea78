/*
 * Collects input events in one process-wide list and hands them over as a whole batch.
 */
#include "engine/input/InputEvents.h"

#include <utility>

#include "engine/time/Loop.h"

namespace Engine {

namespace {

class InputQueue final : public LoopSystem {
 public:
  InputQueue() { Loop::Register(this, LoopOrder::Input); }
  void RunPhase(LoopPhase) override {}
  void Reset() override { events.clear(); }

  std::vector<InputEvent> events;
};

// Built on first use, which is also when the queue registers with the loop.
InputQueue& Queue() {
  static InputQueue queue;
  return queue;
}

}  // namespace

void InputEvents::Push(InputEvent event) { Queue().events.push_back(std::move(event)); }

std::vector<InputEvent> InputEvents::TakeAll() {
  std::vector<InputEvent> out;
  // Swapping moves the storage out without copying events; later pushes start a fresh batch.
  out.swap(Queue().events);
  return out;
}

size_t InputEvents::count() { return Queue().events.size(); }

void InputEvents::Clear() { Queue().events.clear(); }

}  // namespace Engine
