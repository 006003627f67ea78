/*
 * Checks timers driven by the frame loop: they advance as Step or RunFor ticks, on the game or the
 * real clock, and end by completing, by Cancel, with their owner or when the loop starts anew. A
 * Timer is a handle that still tells the outcome after the timer has ended. Many tests use frames
 * of 0.125 s, which binary floats hold exactly, so sums such as 0.375 carry no rounding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/timer/Timer.h"
#include "support/EngineTest.h"

namespace {

using Engine::Time;
using Engine::Timer;
using Engine::TimerClock;

class TimerTest : public Testing::EngineTest {};

class Owner : public Engine::Object {};

TEST_F(TimerTest, GameTimersStopAtTimeScaleZeroWhileRealTimersRun) {
  int game = 0;
  int real = 0;
  Timer::Once(0.5f, [&] { ++game; });
  Timer::Once(0.5f, [&] { ++real; }, nullptr, TimerClock::Real);
  Time::SetTimeScale(0.0f);
  RunFor(1.0, 0.125);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1.0f);
  // Three frames reach 0.375 s of the 0.5 s and the fourth fires; the 1.0 s run at scale 0 counted
  // for nothing.
  RunFor(0.375, 0.125);
  EXPECT_EQ(game, 0);
  Step(1, 0.125);
  EXPECT_EQ(game, 1);
}

TEST_F(TimerTest, OneShotReportsElapsedEveryFrameAndCompletesOnce) {
  std::vector<float> elapsed;
  int completed = 0;
  Engine::TimerSpec spec;
  spec.duration = 0.5f;
  spec.onComplete = [&] { ++completed; };
  spec.onUpdate = [&](float t) { elapsed.push_back(t); };
  Timer timer = Timer::Start(std::move(spec));
  Step(2, 0.125);
  EXPECT_FLOAT_EQ(timer.elapsed(), 0.25f);
  EXPECT_FLOAT_EQ(timer.remaining(), 0.25f);
  // Two of these four frames finish the timer; the other two must add neither an update nor a
  // second completion. The frame that completes it still reports 0.5.
  Step(4, 0.125);
  EXPECT_EQ(elapsed, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f}));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(timer.isDone());
  EXPECT_TRUE(timer.isCompleted());
  EXPECT_EQ(Timer::ActiveCount(), 0);
}

TEST_F(TimerTest, RepeatingTimerFiresEachIntervalAtMostOncePerFrame) {
  int ticks = 0;
  Timer timer = Timer::Repeat(1.0f, [&] { ++ticks; });
  RunFor(3.0);  // 1/60 s frames: the float steps must not lose a tick
  EXPECT_EQ(ticks, 3);
  Timer fast = Timer::Repeat(0.01f, [&] { ++ticks; });
  ticks = 0;
  Step(1, 0.1);  // ten intervals in one frame fire once
  EXPECT_EQ(ticks, 1);
  timer.Cancel();
  fast.Cancel();
  Step(100, 0.1);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.isCompleted());
  EXPECT_TRUE(timer.isCancelled());
}

TEST_F(TimerTest, PauseHoldsTheElapsedTime) {
  int fired = 0;
  Timer timer = Timer::Once(0.5f, [&] { ++fired; });
  Step(2, 0.125);
  timer.Pause();
  Step(10, 0.125);
  EXPECT_FLOAT_EQ(timer.elapsed(), 0.25f);
  EXPECT_EQ(fired, 0);
  timer.Resume();
  Step(2, 0.125);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, OwnerBoundTimerDiesSilentlyWithItsOwner) {
  auto owner = std::make_unique<Owner>();
  int fired = 0;
  int updates = 0;
  Engine::TimerSpec spec;
  spec.duration = 1.0f;
  spec.onComplete = [&] { ++fired; };
  spec.onUpdate = [&](float) { ++updates; };
  spec.owner = owner.get();
  Timer timer = Timer::Start(std::move(spec));
  // Same length but no owner: it fires at 1.0 s of the 1.5 s run, which shows that enough time
  // passed for the other one too.
  Timer unowned = Timer::Once(1.0f, [&] { ++fired; });
  Step(2, 0.25);
  owner.reset();
  EXPECT_TRUE(timer.isCancelled());
  Step(4, 0.25);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(fired, 1);  // only the unowned one
}

TEST_F(TimerTest, CallbacksMayStartAndCancelTimers) {
  std::vector<std::string> order;
  // Declared ahead of the callback that captures them by reference. Both 0.25 s timers fall due in
  // the same frame; the one started first runs first and cancels second before its turn.
  Timer second;
  Timer chained;
  Timer::Once(0.25f, [&] {
    order.push_back("first");
    second.Cancel();
    // Started inside a callback: counts from the next frame on.
    chained = Timer::Once(0.0f, [&] { order.push_back("chained"); });
  });
  second = Timer::Once(0.25f, [&] { order.push_back("second"); });
  Step(1, 0.25);
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  Step(1, 0.25);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "chained"}));
}

TEST_F(TimerTest, ThrowingCallbackIsLoggedAndOtherTimersStillRun) {
  int fired = 0;
  // Both timers are due in the one frame below, and the throwing one was started first.
  Timer::Once(0.1f, [] { throw std::runtime_error("boom in timer"); });
  Timer::Once(0.1f, [&] { ++fired; });
  Step(1, 0.125);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(logs->Count(Engine::LogType::Exception, "boom in timer"), 1);
}

TEST_F(TimerTest, LoopStartDropsEveryTimer) {
  int fired = 0;
  Timer timer = Timer::Repeat(0.1f, [&] { ++fired; });
  // Starting the loop again ends running timers without calling them; their handles then read as
  // done.
  Engine::Loop::Start(clock);
  Step(5, 0.125);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(timer.isDone());
}

TEST_F(TimerTest, EmptyHandleIsHarmless) {
  Timer none;
  none.Cancel();
  none.Pause();
  EXPECT_TRUE(none.isDone());
  EXPECT_FALSE(none);
}

}  // namespace
