/*
 * Drives the engine loop with no devices at all, either for a fixed count of equal steps or paced
 * by the steady clock. Both ways ask ShouldStop before each tick, so a stop takes effect between
 * frames.
 */
#include "app/HeadlessRun.h"

#include <chrono>
#include <thread>

#include "app/StopSignal.h"
#include "engine/platform/Application.h"
#include "engine/time/Loop.h"

namespace App {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;

bool ShouldStop() { return Engine::Application::isQuitRequested() || StopSignal::received(); }

void RunFrames(int frames) {
  for (int i = 0; i < frames && !ShouldStop(); ++i) Engine::Loop::Tick(1.0 / kDefaultFrameRate);
}

void RunPaced() {
  Clock::time_point last = Clock::now();
  Clock::time_point next = last;
  while (!ShouldStop()) {
    const int rate = Engine::Application::targetFrameRate();
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (rate > 0 ? rate : kDefaultFrameRate)));
    // The due time moves on from the previous due time, not from now, so small oversleeps do not
    // add up.
    next += period;
    std::this_thread::sleep_until(next);
    const Clock::time_point now = Clock::now();
    // The tick gets the time that really passed: 20 ms after a late wake-up, not the nominal 16.7.
    Engine::Loop::Tick(std::chrono::duration<double>(now - last).count());
    last = now;
    // After a long frame start afresh instead of ticking to catch up.
    if (now - next > period) next = now;
  }
}

}  // namespace

void RunHeadless(const Options& options) {
  StopSignal::Install();
  Engine::Loop::Start();
  if (options.frames) {
    RunFrames(*options.frames);
  } else {
    RunPaced();
  }
}

}  // namespace App
