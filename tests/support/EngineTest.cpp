/*
 * Puts the engine into a known state around each test and drives its frames by hand. SetUp builds
 * the temporary folder, the log capture and the manual clock, and the tick helpers then advance
 * the loop started on that clock. Fixture and loop share the clock, so RunFor can read how far its
 * own ticks have moved time.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <thread>

#include "support/ContentDir.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace Testing {

namespace {

// Every platform fact back to its start-up state, saves in `dataFolder`.
void ResetPlatform(const std::filesystem::path& dataFolder) {
  Engine::Application::Reset();
  Engine::Application::SetContentPath(ContentDir().string());
  Engine::Application::SetPersistentDataPath(dataFolder.string());
  Engine::Application::SetTemporaryCachePath((dataFolder / "cache").string());
  // The paths are set first, because the preferences are read from the data folder.
  Engine::Preferences::Reload();
  Engine::SystemInfo::Reset();
  Engine::Locale::Reset();
  Engine::Screen::Reset();
  Engine::Device::Reset();
  Engine::Random::Reset(EngineTest::kRandomSeed);
}

}  // namespace

void EngineTest::SetUp() {
  consoleWas_ = Engine::Debug::consoleOutput();
  Engine::Debug::SetConsoleOutput(false);
  dataDir = std::make_unique<TempDir>();
  logs = std::make_unique<LogCapture>();
  ResetPlatform(dataDir->path());
  clock = std::make_shared<Engine::ManualTimeSource>();
  Engine::Loop::Start(clock);
}

void EngineTest::TearDown() {
  Engine::Loop::Start(std::make_shared<Engine::ManualTimeSource>());
  // Unsaved preferences of this test must not follow the next one.
  Engine::Preferences::Reload();
  Engine::Application::Reset();
  logs.reset();
  dataDir.reset();
  Engine::Debug::SetConsoleOutput(consoleWas_);
}

void EngineTest::Step(int frames, double step) { Engine::Loop::TickFrames(frames, step); }

void EngineTest::RunFor(double seconds, double step) {
  // The 1e-9 keeps rounding from adding a frame: sixty steps of 1/60 may sum to just under 1.0.
  const double end = clock->RealtimeSinceStartup() + seconds - 1e-9;
  while (clock->RealtimeSinceStartup() < end) Engine::Loop::Tick(step);
}

void EngineTest::TickUntil(const std::function<bool()>& done, int extraFrames) {
  // The limit is in real time, because the manual clock follows the ticks, not the wait. When it
  // runs out the extra frames still run and the test goes on.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  auto tick = [this] {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  while (!done() && std::chrono::steady_clock::now() < deadline) tick();
  for (int i = 0; i < extraFrames; ++i) tick();
}

}  // namespace Testing
