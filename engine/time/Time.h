#pragma once

namespace Engine {

// The frame's time facts, as the loop set them for the frame being run.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative scales are clamped to 0
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static int frameCount();
  // The longest frame the scaled clock advances by; longer frames are cut.
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);

 private:
  friend class Loop;
  static void Reset();
  static void BeginFrame(double unscaledDelta);
};

}  // namespace Engine
