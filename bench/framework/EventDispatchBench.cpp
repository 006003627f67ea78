/*
 * Measures queueing events and delivering them in one hub update.
 */
#include <benchmark/benchmark.h>

#include "framework/event/EventComponent.h"
#include "framework/event/GameEventArgs.h"

namespace {

struct BenchEvent : Framework::GameEvent<BenchEvent> {
  int value = 0;
  void Clear() override { value = 0; }
};

// One frame of the hub: 10,000 queued events, three handlers each.
void BM_EventDispatch(benchmark::State& state) {
  constexpr int kEvents = 10000;
  Framework::EventComponent hub;
  long long sum = 0;
  int owner = 0;
  // One owner with three keys makes three separate handlers.
  for (const char* key : {"a", "b", "c"}) {
    hub.Subscribe(BenchEvent::EventId(), Framework::EventHandler(&owner, key, [&sum](const void*, const Framework::GameEventArgs& e) {
                    sum += static_cast<const BenchEvent&>(e).value;
                  }));
  }
  for (auto _ : state) {
    for (int i = 0; i < kEvents; ++i) {
      BenchEvent* e = BenchEvent::Acquire();
      // Set on each acquired event, so the handlers add up changing values.
      e->value = i;
      hub.Fire(nullptr, e);
    }
    hub.Update(0.016f, 0.016f);
  }
  // Uses the sum, so the handlers' work cannot be optimized away.
  benchmark::DoNotOptimize(sum);
  // Counts events, not handler calls: 10,000 a frame, though 30,000 calls are made.
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_EventDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
