#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// An offset over the share of a tween that has passed; zero at both ends.
using VibrationWave = std::function<Vector3(float share)>;

// A punch: swings toward `punch` and back, `vibrato` half-swings that die
// away; `elasticity` (0 to 1) is how far it swings past the start.
VibrationWave PunchWave(Vector3 punch, int vibrato, float elasticity);
// A shake: about `vibrato` random jolts per second within `strength`;
// `randomness` (0 to 180 degrees) is how far each jolt turns away from
// straight back; with fadeOut the jolts shrink toward the end.
VibrationWave ShakeWave(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut);

// Adds a vibration to the value the getter reads at the start, and puts that
// value back exactly at the end.
class VibrationTween final : public TweenCore {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3&)>;

  VibrationTween(Getter getter, Setter setter, VibrationWave wave, double seconds);
  void ReleaseCallbacks() override;

 protected:
  void Startup() override {
    if (getter_) base_ = getter_();
  }
  void RenderLoop(int loop, double from, double to, bool fromInclusive) override;

 private:
  Getter getter_;
  Setter setter_;
  VibrationWave wave_;
  Vector3 base_;
};

}  // namespace Engine
