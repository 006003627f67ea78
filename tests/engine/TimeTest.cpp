/*
 * Checks how a frame's length reaches the scaled, unscaled and real clocks, and that the loop
 * refuses to tick inside a tick. Step supplies each frame's length by hand, so the expected times
 * are plain sums.
 */
#include <gtest/gtest.h>

#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using Engine::Time;

class TimeTest : public Testing::EngineTest {};

TEST_F(TimeTest, ScaledAndUnscaledClocksAdvanceApart) {
  Step(10, 0.1);
  EXPECT_EQ(Time::frameCount(), 10);
  EXPECT_NEAR(Time::time(), 1.0, 1e-6);
  Time::SetTimeScale(0.0f);
  // Ten frames at scale 0: time stays at 1.0 while the unscaled clocks go on to 2.0.
  Step(10, 0.1);
  EXPECT_NEAR(Time::time(), 1.0, 1e-6);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-6);
  Time::SetTimeScale(1.0f);
}

TEST_F(TimeTest, LongFrameIsCutForTheScaledClockOnly) {
  Step(1, 5.0);
  EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 5.0, 1e-6);
}

TEST_F(TimeTest, ManualClockMovesUtcNowWithTheFrames) {
  const auto start = clock->UtcNow();
  Step(60, 1.0);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(clock->UtcNow() - start).count(), 60);
}

// Calls Tick once per frame from within Update; three frames thus give three errors, while updates
// and frameCount stay at 3.
class CountingSystem : public Engine::LoopSystem {
 public:
  void RunPhase(Engine::LoopPhase phase) override {
    if (phase == Engine::LoopPhase::Update) {
      ++updates;
      Engine::Loop::Tick(1.0);  // refused: a frame is already running
    }
  }
  void Reset() override { updates = 0; }
  int updates = 0;
};

TEST_F(TimeTest, TickInsideATickIsRefused) {
  CountingSystem system;
  Engine::Loop::Register(&system, 0);
  Step(3);
  Engine::Loop::Unregister(&system);
  EXPECT_EQ(system.updates, 3);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "inside a frame"), 3);
}

}  // namespace
