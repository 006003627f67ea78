#pragma once

#include <chrono>

namespace App {

// Keeps frames at Application::targetFrameRate (60 when the host may
// choose) by sleeping until each frame is due, never by spinning. The first
// frame is due at once, so the window shows something as soon as it opens.
class FramePacer {
 public:
  static constexpr int kDefaultFrameRate = 60;

  FramePacer();
  // Sleeps until the next frame is due; returns the seconds since the last one.
  double WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_;
  Clock::time_point next_;
  bool started_ = false;
};

}  // namespace App
