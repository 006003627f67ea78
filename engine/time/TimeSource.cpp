/*
 * Implements a clock that reads the system and one that counts seconds by hand, the latter
 * deriving UTC from a base plus its counter.
 */
#include "engine/time/TimeSource.h"

namespace Engine {

RealTimeSource::RealTimeSource() : start_(std::chrono::steady_clock::now()) {}

// The steady clock never goes backwards, so changes to the system's date do not affect this value.
double RealTimeSource::RealtimeSinceStartup() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

TimeSource::UtcTime RealTimeSource::UtcNow() const { return std::chrono::system_clock::now(); }

ManualTimeSource::ManualTimeSource(UtcTime utcStart) : utcAtZero_(utcStart) {}

TimeSource::UtcTime ManualTimeSource::UtcNow() const {
  return utcAtZero_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                          std::chrono::duration<double>(realtime_));
}

void ManualTimeSource::Advance(double seconds) {
  if (seconds > 0.0) realtime_ += seconds;
}

void ManualTimeSource::SetUtcNow(UtcTime now) {
  // Stores the UTC time that belongs to counter zero: setting 12:00:00 at counter 30 stores
  // 11:59:30, and UtcNow adds the 30 back.
  utcAtZero_ = now - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double>(realtime_));
}

TimeSource::UtcTime ManualTimeSource::DefaultStart() {
  using namespace std::chrono;
  return sys_days{year{2026} / January / 1};
}

}  // namespace Engine
