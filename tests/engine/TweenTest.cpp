/*
 * Tests tweens and sequences on a plain float, so that the expected numbers can be worked out by
 * hand. TweenValue starts a tween on a Box, the test advances the engine with Step or RunFor, and
 * the value, the handle and the recorded callbacks are then compared. Exact comparison is used
 * where a tween must land on its end value, and approximate comparison mostly for values on the
 * way. The sequence tests reuse the same fixture and check where items fall on a shared timeline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Time;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

// A tweened object whose value lives and dies with it.
class Box : public Engine::Object {
 public:
  // The tests count on this starting at 0, since a tween reads its start value through the getter.
  float value = 0.0f;
};

// Passes the box both as the tween's target and, by pointer, to the getter and setter. The target
// is what KillAll and IsTweening look up, and what ends the tween when the box is destroyed, so
// the captured pointer is not used after that.
Tween TweenValue(Box& box, float to, float duration) {
  Box* b = &box;
  return Tweens::To<float>(b, [b] { return b->value; }, [b](float v) { b->value = v; }, to, duration);
}

class TweenTest : public Testing::EngineTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the box starts at 0 with no tween from an
  // earlier test on it.
  Box box;
};

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  Box other;
  // Both boxes get the same linear tween, so any difference between them comes from SetUnscaled
  // alone.
  TweenValue(box, 1.0f, 1.0f).SetEase(Ease::Linear);
  TweenValue(other, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  Time::SetTimeScale(0.0f);
  // Four steps of 0.125 s are half of the 1 s duration: the unscaled tween reaches 0.5 while the
  // scaled one has not moved.
  Step(4, 0.125);
  EXPECT_EQ(box.value, 0.0f);
  EXPECT_FLOAT_EQ(other.value, 0.5f);
  Time::SetTimeScale(1.0f);
  // With the scale back at 1 the scaled tween starts from where it was frozen, so it is now half
  // way while the other one has ended.
  Step(4, 0.125);
  EXPECT_FLOAT_EQ(box.value, 0.5f);
  EXPECT_EQ(other.value, 1.0f);
}

TEST_F(TweenTest, EveryEaseEndsExactlyOnTheTarget) {
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
                    Ease::InOutSine, Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::OutBounce,
                    Ease::OutElastic, Ease::InOutExpo}) {
    box.value = -3.3f;  // -3.3f + (0.7f - -3.3f) is not 0.7f in float
    TweenValue(box, 0.7f, 0.3f).SetEase(ease);
    // Runs past the 0.3 s duration, so the tween is over before the next ease starts on the same
    // box.
    RunFor(0.4);
    EXPECT_EQ(box.value, 0.7f) << static_cast<int>(ease);
  }
}

TEST_F(TweenTest, EaseShapes) {
  // The quadratic and quartic values follow from powers of 0.5: 0.5^2 = 0.25 and 0.5^4 = 0.0625,
  // and the Out forms are 1 minus these.
  EXPECT_FLOAT_EQ(Engine::Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Engine::Evaluate(Ease::InQuart, 0.5f), 0.0625f);
  EXPECT_FLOAT_EQ(Engine::Evaluate(Ease::OutQuart, 0.5f), 0.9375f);
  // At 0.5 the curve is in its second arc: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.015625 + 0.75.
  EXPECT_FLOAT_EQ(Engine::Evaluate(Ease::OutBounce, 0.5f), 0.765625f);
  // A larger overshoot swings further past the end.
  const auto peak = [](float overshoot) {
    float most = 0.0f;
    // Samples the curve at 101 evenly spaced points, so the result can lie slightly under the true
    // maximum.
    for (int i = 0; i <= 100; ++i) {
      most = std::max(most, Engine::Evaluate({Ease::OutBack, overshoot}, i / 100.0f));
    }
    return most;
  };
  // This overshoot swings about 10 % past the end; the limit of 1.09 leaves room for the sampling.
  EXPECT_GT(peak(1.70158f), 1.09f);
  EXPECT_GT(peak(1.6f * 1.7f), peak(1.70158f));
  // InBack first pulls back behind the start, so an early sample is negative.
  EXPECT_LT(Engine::Evaluate(Ease::InBack, 0.3f), 0.0f);
}

TEST_F(TweenTest, LoopsEndExactlyWhereTheirModeSays) {
  struct Case {
    LoopType type;
    int loops;
    float expected;
  };
  const float start = 0.7f;
  const float end = 0.1f;
  // An even number of yoyo loops ends at the start and an odd number at the end. Incremental loops
  // add the whole distance each time: 0.7 + 3 * (0.1 - 0.7) = -1.1.
  for (const Case& c : {Case{LoopType::Yoyo, 2, start}, Case{LoopType::Yoyo, 3, end},
                        Case{LoopType::Restart, 3, end},
                        Case{LoopType::Incremental, 3, start + (end - start) * 3.0f}}) {
    box.value = start;
    int completed = 0;
    TweenValue(box, end, 0.25f).SetEase(Ease::OutQuad).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    // Stops 0.05 s before the last loop ends, for example at 0.45 s of 0.5 s for two loops, to
    // show that the final value is not there early. The next 0.2 s carry the tween past its end.
    RunFor(0.25 * c.loops - 0.05);
    EXPECT_NE(box.value, c.expected);
    RunFor(0.2);
    EXPECT_EQ(box.value, c.expected) << static_cast<int>(c.type) << " x" << c.loops;
    // Completion belongs to the whole tween and not to a single loop, so the count is 1 for two
    // loops as well as for three.
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, EndlessIncrementalLoopKeepsGoingAndCompletesAtTheEndOfItsLoop) {
  Tween spin = TweenValue(box, 180.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  // Runs 2.5 s at 180 per loop of 1 s: 2.5 * 180 = 450, with two loops finished and the third half
  // way.
  Step(10, 0.25);
  EXPECT_FLOAT_EQ(box.value, 450.0f);
  EXPECT_EQ(spin.CompletedLoops(), 2);
  // An endless tween has no total length and reports -1.
  EXPECT_EQ(spin.Duration(), -1.0f);
  // Complete has no last loop to jump to here, so it finishes the running third loop: 3 * 180 =
  // 540.
  spin.Complete();
  EXPECT_EQ(box.value, 540.0f);
  EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, DelayRelativeAndFrom) {
  box.value = 2.0f;
  // SetRelative makes 3 a distance, so the tween goes from 2 to 5. It waits until 0.25 s, is half
  // way (3.5) at 0.5 s and ends at 0.75 s.
  TweenValue(box, 3.0f, 0.5f).SetEase(Ease::Linear).SetRelative().SetDelay(0.25f);
  Step(2, 0.125);
  EXPECT_EQ(box.value, 2.0f);
  Step(2, 0.125);
  EXPECT_FLOAT_EQ(box.value, 3.5f);
  Step(2, 0.125);
  EXPECT_EQ(box.value, 5.0f);

  Box other;
  other.value = 1.0f;
  // From swaps the ends: the tween runs from the given 0 to the value the box had before, which is
  // 1.
  TweenValue(other, 0.0f, 0.5f).From();  // shows the from-value at once
  EXPECT_EQ(other.value, 0.0f);
  Step(4, 0.125);
  EXPECT_EQ(other.value, 1.0f);
}

TEST_F(TweenTest, CallbacksRunInOrderAndKillDecidesAboutCompletion) {
  std::vector<std::string> events;
  // The name is captured by copy, because the string made from the literal is gone by the time the
  // callbacks run. The event list is captured by reference so that both tweens write into one
  // common order.
  const auto record = [&](Tween t, const std::string& name) {
    return t.OnStart([&events, name] { events.push_back(name + ":start"); })
        .OnComplete([&events, name] { events.push_back(name + ":complete"); })
        .OnKill([&events, name] { events.push_back(name + ":kill"); });
  };
  Box a;
  Box b;
  int updates = 0;
  Tween ta = record(TweenValue(a, 1.0f, 1.0f), "a").OnUpdate([&] { ++updates; });
  Tween tb = record(TweenValue(b, 1.0f, 1.0f).SetEase(Ease::Linear), "b");
  Step(2, 0.25);
  // The first tween uses the default ease, so its value is read here instead of being worked out.
  const float held = a.value;
  // A plain Kill leaves the value where it is and raises only the kill event. Kill(true) first
  // jumps to the end value and raises complete before kill.
  ta.Kill();
  tb.Kill(true);
  EXPECT_EQ(a.value, held);
  EXPECT_EQ(b.value, 1.0f);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"a:start", "b:start", "a:kill", "b:complete", "b:kill"}));
  EXPECT_FALSE(ta.IsActive());
  Step(4, 0.25);
  EXPECT_EQ(a.value, held);
  EXPECT_EQ(updates, 2);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  bool done = false;
  TweenValue(box, 5.0f, 0.0f).OnComplete([&] { done = true; });
  // Creating the tween does not complete it, which leaves time to attach the callback before the
  // first step.
  EXPECT_FALSE(done);
  Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(box.value, 5.0f);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
  Tween t = TweenValue(box, 1.0f, 1.0f).SetEase(Ease::Linear);
  Step(2, 0.25);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  // The paused second is longer than what is left of the tween, so a tween that kept running would
  // have reached 1 by now.
  Step(4, 0.25);
  EXPECT_FLOAT_EQ(box.value, 0.5f);
  t.Play();
  Step(2, 0.25);
  EXPECT_EQ(box.value, 1.0f);
}

TEST_F(TweenTest, KillAllStopsOnlyTheTweensOfTheTarget) {
  Box other;
  TweenValue(box, 1.0f, 1.0f);
  TweenValue(box, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  TweenValue(other, 1.0f, 1.0f).SetEase(Ease::Linear);
  Step(1, 0.25);
  EXPECT_TRUE(Tweens::IsTweening(&box));
  // The return value counts the tweens that were stopped. The endless one is included, although it
  // would never end by itself.
  EXPECT_EQ(Tweens::KillAll(&box), 2);
  const float held = box.value;
  Step(1, 0.25);
  EXPECT_EQ(box.value, held);
  EXPECT_FLOAT_EQ(other.value, 0.5f);
  // With true as second argument the tweens are completed as they are stopped, so the value jumps
  // from 0.5 to 1.
  EXPECT_EQ(Tweens::KillAll(&other, true), 1);
  EXPECT_EQ(other.value, 1.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedOwnerStopsItsTweensWithoutTouchingIt) {
  auto doomed = std::make_unique<Box>();
  bool called = false;
  Tween t = TweenValue(*doomed, 1.0f, 1.0f).OnUpdate([&] { called = true; }).OnKill([&] { called = true; });
  // The sequence is not tied to the box. Losing the box ends the tween inside it, but its timeline
  // runs on to the callback at 0.5 s.
  Sequence s = Sequence::Create().Append(TweenValue(*doomed, 2.0f, 0.5f)).AppendCallback([&] { called = true; });
  doomed.reset();  // ASan reports any later write through the tween
  Step(10, 0.25);
  t.Kill(true);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(called);  // the sequence's own callback still runs at its time
  // Cleared because the sequence has set it. Another second of steps must then leave it false.
  called = false;
  Step(4, 0.25);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  Box other;
  Tween follow;
  Tween self = TweenValue(box, 1.0f, 1.0f).SetEase(Ease::Linear);
  self.OnUpdate([&] {
    // An empty handle converts to false, so the branch is taken once, in the step that reaches
    // 0.5. It ends the tween whose callback is running and starts a new one from inside the
    // update.
    if (box.value >= 0.5f && !follow) {
      self.Kill();
      follow = TweenValue(other, 1.0f, 0.25f);
    }
  });
  // With zero duration this throws in the first step. The exception is logged once and the other
  // tweens go on: the box still reaches 0.5 in the second step.
  Tween throwing = TweenValue(other, 0.0f, 0.0f).OnComplete([] { throw std::runtime_error("boom in tween"); });
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(box.value, 0.5f);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(logs->Count(Engine::LogType::Exception, "boom in tween"), 1);
  Step(1, 0.25);
  EXPECT_EQ(other.value, 1.0f);
}

TEST_F(TweenTest, LoopStartDropsEveryTweenSilently) {
  bool killed = false;
  Tween t = TweenValue(box, 1.0f, 1.0f).OnKill([&] { killed = true; });
  // Starting the loop again drops the running tweens without raising OnKill; the steps after it
  // must not move the box.
  Engine::Loop::Start(clock);
  Step(2, 0.25);
  EXPECT_EQ(box.value, 0.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(killed);
}

// ---- sequences ----

class TweenSequenceTest : public TweenTest {};

TEST_F(TweenSequenceTest, MoveIntervalMoveCallbackRunAtTheirTimes) {
  Box other;
  std::vector<std::string> events;
  box.value = 5.0f;
  Sequence s = Sequence::Create();
  // The timeline: the first move runs from 0 to 0.5 s with the joined tween beside it from 0 to
  // 0.25 s, the interval lasts until 1 s and the second move until 1.5 s. The inserted callback
  // sits at 0.75 s without lengthening anything, and the appended one at 1.5 s.
  s.Append(TweenValue(box, 0.0f, 0.5f).SetEase(Ease::Linear))
      .Join(TweenValue(other, 1.0f, 0.25f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .Append(TweenValue(box, 7.0f, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0.75f, [&] { events.push_back("middle"); })
      .AppendCallback([&] { events.push_back("end"); });
  s.OnComplete([&] { events.push_back("complete"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Step(1, 0.25);
  EXPECT_FLOAT_EQ(box.value, 2.5f);
  EXPECT_EQ(other.value, 1.0f);
  Step(2, 0.25);  // 0.75 s: in the interval
  EXPECT_EQ(box.value, 0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"middle"}));
  Step(2, 0.25);  // 1.25 s: second move reads its start when reached
  // Half way from 0 to 7. Had the start been read while the sequence was built, it would be 5 and
  // the value here 6.
  EXPECT_FLOAT_EQ(box.value, 3.5f);
  Step(1, 0.25);
  EXPECT_EQ(box.value, 7.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"middle", "end", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, PrependIntervalAndInsertPlaceItems) {
  Sequence s = Sequence::Create();
  // The tween is placed at 0.25 to 0.5 s; the prepended interval then moves it to 0.75 to 1 s.
  // After three steps it is therefore just about to start.
  s.Insert(0.25f, TweenValue(box, 1.0f, 0.25f).SetEase(Ease::Linear)).PrependInterval(0.5f);
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Step(3, 0.25);
  EXPECT_EQ(box.value, 0.0f);
  Step(1, 0.25);
  EXPECT_EQ(box.value, 1.0f);
}

TEST_F(TweenSequenceTest, RestartLoopsRewindAndRunCallbacksEachLoop) {
  int calls = 0;
  Sequence s = Sequence::Create();
  s.Append(TweenValue(box, 1.0f, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; }).SetLoops(3);
  Step(3, 0.25);  // 0.75 s: second loop, half way
  EXPECT_FLOAT_EQ(box.value, 0.5f);
  EXPECT_EQ(calls, 1);
  // At 1.5 s the third loop ends: its callback has run, and the value stays at the end because
  // there is no further rewind.
  Step(3, 0.25);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(box.value, 1.0f);
}

TEST_F(TweenSequenceTest, YoyoSequenceEndsExactlyAtTheStart) {
  box.value = 0.3f;
  Sequence s = Sequence::Create();
  s.Append(TweenValue(box, 0.9f, 0.5f)).SetLoops(2, LoopType::Yoyo);
  // One way takes 0.5 s, so 0.75 s is on the way back and 1 s is the end of the second loop.
  Step(3, 0.25);
  EXPECT_GT(box.value, 0.3f);
  Step(1, 0.25);
  EXPECT_EQ(box.value, 0.3f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, TweensInsideASequenceAreRunOnlyByIt) {
  Tween inner = TweenValue(box, 1.0f, 0.5f).SetEase(Ease::Linear);
  Sequence s = Sequence::Create();
  s.Append(inner);
  inner.Kill(true);  // ignored: the sequence runs it
  EXPECT_EQ(box.value, 0.0f);
  s.Append(inner);  // refused: already placed
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "Sequence"), 1);
  Step(1, 0.25);
  EXPECT_FLOAT_EQ(box.value, 0.5f);
  // Completing the sequence also completes the tween inside it, which could not be done through
  // its own handle.
  s.Kill(true);
  EXPECT_EQ(box.value, 1.0f);
}

}  // namespace
