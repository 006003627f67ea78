/*
 * Keeps the current frame's times in one global record that BeginFrame rewrites at the start of a
 * tick and the getters read. The values therefore stay the same throughout a frame. The realtime
 * getters are the exception: they ask the loop's time source at the moment of the call.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/Loop.h"
#include "engine/time/TimeSource.h"

namespace Engine {

namespace {

struct TimeState {
  double delta = 0.0;
  double unscaledDelta = 0.0;
  // Summed as double, so small frame steps are not lost as the total grows; the float getters
  // round only the result.
  double time = 0.0;
  double unscaledTime = 0.0;
  float scale = 1.0f;
  float maximumDelta = 0.3333333f;
  int frameCount = 0;
};

TimeState g_time;

}  // namespace

float Time::deltaTime() { return static_cast<float>(g_time.delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(g_time.unscaledDelta); }
float Time::time() { return static_cast<float>(g_time.time); }
float Time::unscaledTime() { return static_cast<float>(g_time.unscaledTime); }
double Time::timeAsDouble() { return g_time.time; }
double Time::unscaledTimeAsDouble() { return g_time.unscaledTime; }
float Time::timeScale() { return g_time.scale; }
void Time::SetTimeScale(float scale) { g_time.scale = std::max(0.0f, scale); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() { return Loop::timeSource().RealtimeSinceStartup(); }
int Time::frameCount() { return g_time.frameCount; }
float Time::maximumDeltaTime() { return g_time.maximumDelta; }
void Time::SetMaximumDeltaTime(float seconds) { g_time.maximumDelta = std::max(0.0f, seconds); }

// Also puts the time scale back to 1 and the maximum delta back to its default.
void Time::Reset() { g_time = TimeState{}; }

void Time::BeginFrame(double unscaledDelta) {
  unscaledDelta = std::max(0.0, unscaledDelta);
  // The cap comes before the scale: a 0.5 s frame with a cap of 0.25 and scale 2 gives delta 0.5,
  // while unscaled time still gains the full 0.5.
  const double capped = std::min(unscaledDelta, static_cast<double>(g_time.maximumDelta));
  g_time.unscaledDelta = unscaledDelta;
  g_time.unscaledTime += unscaledDelta;
  g_time.delta = capped * g_time.scale;
  g_time.time += g_time.delta;
  ++g_time.frameCount;
}

}  // namespace Engine
