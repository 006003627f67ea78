#include "app/FramePacer.h"

#include <thread>

#include "engine/platform/Application.h"

namespace App {

FramePacer::FramePacer() : last_(Clock::now()), next_(last_) {}

double FramePacer::WaitForNextFrame() {
  const int rate = Engine::Application::targetFrameRate();
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / (rate > 0 ? rate : kDefaultFrameRate)));
  if (!started_) {
    // The first frame ticks one period's worth of time without waiting for it.
    started_ = true;
    last_ = next_ = Clock::now();
    return std::chrono::duration<double>(period).count();
  }
  next_ += period;
  std::this_thread::sleep_until(next_);
  const Clock::time_point now = Clock::now();
  const double elapsed = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  // After a long frame start afresh instead of ticking to catch up.
  if (now - next_ > period) next_ = now;
  return elapsed;
}

}  // namespace App
