#include "support/EngineTest.h"

#include "engine/core/Debug.h"

namespace Testing {

void EngineTest::SetUp() {
  consoleWas_ = Engine::Debug::consoleOutput();
  Engine::Debug::SetConsoleOutput(false);
  dataDir = std::make_unique<TempDir>();
  logs = std::make_unique<LogCapture>();
  clock = std::make_shared<Engine::ManualTimeSource>();
  Engine::Loop::Start(clock);
}

void EngineTest::TearDown() {
  Engine::Loop::Start(std::make_shared<Engine::ManualTimeSource>());
  logs.reset();
  dataDir.reset();
  Engine::Debug::SetConsoleOutput(consoleWas_);
}

void EngineTest::Step(int frames, double step) { Engine::Loop::TickFrames(frames, step); }

void EngineTest::RunFor(double seconds, double step) {
  const double end = clock->RealtimeSinceStartup() + seconds - 1e-9;
  while (clock->RealtimeSinceStartup() < end) Engine::Loop::Tick(step);
}

}  // namespace Testing
