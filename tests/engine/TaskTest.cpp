/*
 * Checks when a task resumes, what ends it and when its coroutine frame is freed. Each body starts
 * inside StartTask, runs to its first wait and is then resumed by the loop as Step or RunFor ticks
 * frames. Bodies append to the fixture's log, often with Here() adding the frame number and loop
 * step, so one comparison covers both order and timing. A Probe registered just ahead of the task
 * system tells Here() which phase is running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Tasks.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using Engine::EndOfFrame;
using Engine::NextFrame;
using Engine::Task;
using Engine::Time;
using Engine::WaitForRealSeconds;
using Engine::WaitForSeconds;
using Engine::WaitUntil;

class Host : public Engine::Object {};

// Records the frame and the loop step in which it runs.
class Probe final : public Engine::LoopSystem {
 public:
  void RunPhase(Engine::LoopPhase phase) override { phase_ = phase; }
  Engine::LoopPhase phase() const { return phase_; }

 private:
  Engine::LoopPhase phase_ = Engine::LoopPhase::Cleanup;
};

class TaskTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // One place before the tasks, so that phase_ already holds the current phase when a task
    // resumes and calls Here().
    Engine::Loop::Register(&probe, Engine::LoopOrder::Tasks - 1);
  }
  void TearDown() override {
    Engine::Loop::Unregister(&probe);
    EngineTest::TearDown();
  }
  // "<frame><step>": c for the coroutine step, e for the end of the frame.
  std::string Here() const {
    // The probe keeps its last phase after a frame ends, so isTicking() must be checked too: in
    // frame 1's coroutine step the result is "1c", after that frame it is "1-".
    std::string step = "-";
    if (Engine::Loop::isTicking() && probe.phase() == Engine::LoopPhase::Coroutines) step = "c";
    if (Engine::Loop::isTicking() && probe.phase() == Engine::LoopPhase::EndOfFrame) step = "e";
    return std::to_string(Time::frameCount()) + step;
  }

  Probe probe;
  Host host;
  std::vector<std::string> log;
};

TEST_F(TaskTest, RunsAtOnceThenResumesAtNextFrameAndEndOfFrame) {
  // A named local, because a coroutine lambda reaches its captures through the closure object,
  // which must still exist at every resume.
  auto body = [this]() -> Task {
    log.push_back("start " + Here());
    co_await NextFrame{};
    log.push_back("next " + Here());
    co_await EndOfFrame{};
    log.push_back("eof " + Here());
    co_await EndOfFrame{};  // parked at the end of a frame: the next one's end
    log.push_back("eof " + Here());
  };
  Engine::TaskHandle handle = Engine::StartTask(host, body());
  EXPECT_EQ(log, (std::vector<std::string>{"start 0-"}));
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"start 0-", "next 1c", "eof 1e", "eof 2e"}));
  EXPECT_FALSE(Engine::IsTaskRunning(handle));
}

TEST_F(TaskTest, ScaledSecondsStopAtTimeScaleZeroRealSecondsDoNot) {
  // Both parameters are taken by value: the coroutine frame keeps its own copies, where a
  // reference could dangle after the first wait.
  auto wait = [this](std::string name, auto what) -> Task {
    co_await what;
    log.push_back(name);
  };
  Engine::StartTask(host, wait("scaled", WaitForSeconds{0.5f}));
  Engine::StartTask(host, wait("real", WaitForRealSeconds{0.5f}));
  Time::SetTimeScale(0.0f);
  RunFor(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"real"}));
  Time::SetTimeScale(1.0f);
  // Stops one frame short of 0.5 s, so the scaled task is still waiting; the next Step completes
  // it.
  RunFor(0.5 - kFrame);
  EXPECT_EQ(log.size(), 1u);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TaskTest, ZeroSecondsAndATrueConditionStillWaitOneFrame) {
  bool open = false;
  auto body = [&]() -> Task {
    co_await WaitForSeconds{0.0f};
    log.push_back("zero " + Here());
    // open stays false through frames 2 and 3 and is set before frame 4, which gives "open 4c".
    // WaitWhile's condition is false from the start, yet the task goes on in frame 5, not 4.
    co_await WaitUntil{[&] { return open; }};
    log.push_back("open " + Here());
    co_await Engine::WaitWhile{[&] { return !open; }};
    log.push_back("still open " + Here());
  };
  Engine::StartTask(host, body());
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"zero 1c"}));
  open = true;
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"zero 1c", "open 4c", "still open 5c"}));
}

TEST_F(TaskTest, AwaitingATaskRunsItInsideAndGoesOnWhenItEnds) {
  auto child = [this](int n) -> Task {
    for (int i = 0; i < n; ++i) co_await NextFrame{};
    log.push_back("child " + Here());
  };
  auto failing = []() -> Task {
    co_await NextFrame{};
    throw std::runtime_error("boom in child");
  };
  auto parent = [&]() -> Task {
    co_await child(0);  // ends at once: no frame lost
    log.push_back("after quick " + Here());
    co_await child(2);
    log.push_back("after slow " + Here());
    // The child's exception is logged and not rethrown here, so the parent goes on in the same
    // step of frame 3.
    co_await failing();
    log.push_back("after failing " + Here());
  };
  Engine::StartTask(host, parent());
  Step(4);
  EXPECT_EQ(log, (std::vector<std::string>{"child 0-", "after quick 0-", "child 2c", "after slow 2c",
                                           "after failing 3c"}));
  EXPECT_EQ(logs->Count(Engine::LogType::Exception, "boom in child"), 1);
}

// Counts live coroutine frames through an object in each frame.
struct Alive {
  explicit Alive(int& n) : count(n) { ++count; }
  ~Alive() { --count; }
  int& count;
};

TEST_F(TaskTest, StoppedWithItsHostOrByHandleAndFramesAreFreed) {
  int frames = 0;
  int steps = 0;
  auto endless = [&]() -> Task {
    Alive alive(frames);
    while (true) {
      ++steps;
      co_await NextFrame{};
    }
  };
  auto nested = [&]() -> Task {
    Alive alive(frames);
    co_await endless();
  };
  auto doomed = std::make_unique<Host>();
  Engine::StartTask(*doomed, nested());
  Engine::TaskHandle byHandle = Engine::StartTask(host, endless());
  Engine::StartTask(host, endless());
  // Two frames for nested() with its inner endless(), and one for each of the two plain tasks.
  EXPECT_EQ(frames, 4);
  Step(2);
  // Three endless bodies each count once at the start and once in each of two frames: 3 + 6 = 9.
  EXPECT_EQ(steps, 9);
  doomed.reset();
  Step();
  EXPECT_EQ(frames, 2);
  Engine::StopTask(byHandle);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(Engine::RunningTaskCount(&host), 1);
  Engine::StopAllTasks(host);
  EXPECT_EQ(frames, 0);
  steps = 0;
  Step(2);
  EXPECT_EQ(steps, 0);
}

TEST_F(TaskTest, TaskThatStopsItsOwnHostRunsToItsNextWaitOnly) {
  auto body = [this]() -> Task {
    log.push_back("before");
    // Called from inside the running task, which cannot be cut off in mid-step: the body goes on
    // to its next co_await and is not resumed after it.
    Engine::StopAllTasks(host);
    log.push_back("same step");
    co_await NextFrame{};
    log.push_back("never");
  };
  Engine::StartTask(host, body());
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "same step"}));
  EXPECT_EQ(Engine::RunningTaskCount(), 0);
}

TEST_F(TaskTest, ExceptionEndsOnlyThatTask) {
  int steps = 0;
  auto failing = []() -> Task {
    co_await NextFrame{};
    throw std::runtime_error("boom in task");
  };
  auto counting = [&]() -> Task {
    while (true) {
      co_await NextFrame{};
      ++steps;
    }
  };
  // Here the wait's condition throws rather than the body; that ends the task just the same.
  auto badCondition = []() -> Task { co_await WaitUntil{[]() -> bool { throw std::runtime_error("boom in wait"); }}; };
  Engine::StartTask(host, failing());
  Engine::StartTask(host, counting());
  Engine::StartTask(host, badCondition());
  Step(3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(logs->Count(Engine::LogType::Exception, "boom in task"), 1);
  EXPECT_EQ(logs->Count(Engine::LogType::Exception, "boom in wait"), 1);
  EXPECT_EQ(Engine::RunningTaskCount(), 1);
}

TEST_F(TaskTest, SharedWaitObjectServesManyTasks) {
  // Must hold no state of a single wait: a is due at 0.25 s, while b, started at 0.125 s, is due
  // at 0.375 s.
  const WaitForSeconds shared{0.25f};
  auto body = [&](std::string name) -> Task {
    co_await shared;
    log.push_back(name);
  };
  Engine::StartTask(host, body("a"));
  Step(1, 0.125);
  Engine::StartTask(host, body("b"));
  Step(1, 0.125);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  Step(1, 0.125);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
