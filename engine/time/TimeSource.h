#pragma once

#include <chrono>
#include <memory>

namespace Engine {

// Where the engine's clocks come from: the real clock for the program, a
// manual clock for tests. Both the time since start-up and the device's UTC
// "now" are read here and nowhere else.
class TimeSource {
 public:
  using UtcTime = std::chrono::system_clock::time_point;

  virtual ~TimeSource() = default;
  virtual double RealtimeSinceStartup() const = 0;
  virtual UtcTime UtcNow() const = 0;
  // Called by the loop with the frame's unscaled length before anything else runs.
  virtual void OnFrame(double /*unscaledDelta*/) {}
};

class RealTimeSource final : public TimeSource {
 public:
  RealTimeSource();
  double RealtimeSinceStartup() const override;
  UtcTime UtcNow() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to: by each loop tick, by Advance, or by
// setting the UTC time directly (which leaves the time since start-up alone,
// like a user changing the device clock).
class ManualTimeSource final : public TimeSource {
 public:
  explicit ManualTimeSource(UtcTime utcStart = DefaultStart());

  double RealtimeSinceStartup() const override { return realtime_; }
  UtcTime UtcNow() const override;
  void OnFrame(double unscaledDelta) override { Advance(unscaledDelta); }

  void Advance(double seconds);
  void SetUtcNow(UtcTime now);

  // 2026-01-01 00:00:00 UTC.
  static UtcTime DefaultStart();

 private:
  double realtime_ = 0.0;
  UtcTime utcAtZero_;
};

}  // namespace Engine
