#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/time/Loop.h"
#include "engine/time/TimeSource.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace Testing {

// Base fixture for tests that run the engine: a fresh loop on a manual clock,
// a fresh temporary data folder (the application's data path, with empty
// preferences read from it), the build's resource root as the content
// folder, the random generator seeded with kRandomSeed,
// platform facts at their defaults (editor, reachable, 1080 x 1920 screen,
// no URL opener), the log stream captured (and kept off the console), and
// every engine system reset again at the end.
class EngineTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr uint32_t kRandomSeed = 20260101;

 protected:
  void SetUp() override;
  void TearDown() override;

  // Ticks `frames` frames of `step` seconds.
  void Step(int frames = 1, double step = kFrame);
  // Ticks frames of `step` until at least `seconds` of unscaled time passed.
  void RunFor(double seconds, double step = kFrame);
  // Ticks with a little real time between frames until `done` holds (at
  // most five seconds), then `extraFrames` more: for work that waits on
  // sockets or files.
  void TickUntil(const std::function<bool()>& done, int extraFrames = 3);

  std::shared_ptr<Engine::ManualTimeSource> clock;
  std::unique_ptr<TempDir> dataDir;
  std::unique_ptr<LogCapture> logs;

 private:
  bool consoleWas_ = true;
};

}  // namespace Testing
