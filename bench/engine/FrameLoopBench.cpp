/*
 * Measures what one engine tick costs with a large, steady scene. Objects and tweens are set up
 * and started before timing begins, so the timed loop holds nothing but ticks. The mean frame time
 * is also taken by hand and reported as a counter.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "engine/time/TimeSource.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// A behaviour with a trivial per-frame job.
class Spinner final : public Engine::Behaviour {
 public:
  float angle = 0.0f;

 protected:
  void Update() override { angle += 0.5f; }
};

// One frame of the loop with 10,000 active objects (one behaviour each) and
// 1,000 running tweens on their transforms.
void BM_FrameLoop(benchmark::State& state) {
  constexpr int kObjects = 10000;
  constexpr int kTweens = 1000;
  constexpr double kFrame = 1.0 / 60.0;
  Engine::Loop::Start(std::make_shared<Engine::ManualTimeSource>());
  std::vector<Engine::Transform*> transforms;
  transforms.reserve(kObjects);
  for (int i = 0; i < kObjects; ++i) {
    Engine::GameObject* object = Engine::GameObject::Create("Object");
    object->AddComponent<Spinner>();
    transforms.push_back(object->transform());
  }
  for (int i = 0; i < kTweens; ++i) {
    // The stride is 10, so objects 0, 10, up to 9990 carry a tween. A 0.5 s tween lasts about 30
    // frames, so without repeats the load would soon be gone.
    Engine::Tweens::LocalMove(transforms[static_cast<size_t>(i) * (kObjects / kTweens)], {1.0f, 2.0f, 0.0f}, 0.5f)
        .SetLoops(-1, Engine::LoopType::Yoyo);
  }
  Engine::Loop::Tick(kFrame);  // starts the behaviours and the tweens

  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) Engine::Loop::Tick(kFrame);
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - begin;

  // At least 1, so the division holds even when no iteration ran.
  state.counters["frame_us"] = spent.count() / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  // Counted after the run, so the label shows whether the tweens were still active.
  state.SetLabel(std::to_string(Engine::Tweens::ActiveCount()) + " tweens, " + std::to_string(kObjects) +
                 " objects");
  // Starting a new run drops the objects made above, so they do not weigh on a later benchmark.
  Engine::Loop::Start(std::make_shared<Engine::ManualTimeSource>());
}

}  // namespace

BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);
