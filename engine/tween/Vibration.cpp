/*
 * Makes the offset curves for punches and shakes and the tween that plays them. A wave maps the
 * passed share of a loop to an offset; the tween adds that to the value read at startup, so
 * offsets never pile up from frame to frame.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Shakes need not be reproducible across runs, but a fixed seed keeps test
// runs stable.
std::mt19937& ShakeRandom() {
  static std::mt19937 random(0x5eedu);
  return random;
}

Vector3 RandomDirection() {
  std::normal_distribution<float> normal(0.0f, 1.0f);
  // Normal samples on three axes give an even spread of directions; one too short to normalize is
  // drawn again.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const Vector3 v{normal(ShakeRandom()), normal(ShakeRandom()), normal(ShakeRandom())};
    if (v.magnitude() > 1e-4f) return v / v.magnitude();
  }
  return Vector3::right();
}

}  // namespace

VibrationWave PunchWave(Vector3 punch, int vibrato, float elasticity) {
  const float swings = static_cast<float>(std::max(1, vibrato));
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return [=](float share) {
    // With vibrato 4 and elasticity 0.5, share 0.125 gives 1 * 0.875, and share 0.375 gives -1 *
    // 0.625, halved to -0.3125.
    float wave = std::sin(share * Mathf::PI * swings) * (1.0f - share);
    if (wave < 0.0f) wave *= elasticity;
    return punch * wave;
  };
}

VibrationWave ShakeWave(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  // At least 2, so that one point lies between the two zero ends. Vibrato 10 over 0.5 seconds
  // gives 5 jolts and 6 points.
  const int jolts = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
  const float turn = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
  std::vector<Vector3> points(static_cast<size_t>(jolts) + 1, Vector3::zero());
  Vector3 direction = RandomDirection();
  for (int i = 1; i < jolts; ++i) {
    Vector3 next = Vector3::LerpUnclamped(-direction, RandomDirection(), turn);
    // The blend can cancel out to almost nothing, which has no direction to normalize.
    direction = next.magnitude() > 1e-4f ? next / next.magnitude() : RandomDirection();
    const float amplitude = fadeOut ? static_cast<float>(jolts - i) / jolts : 1.0f;
    points[static_cast<size_t>(i)] = Vector3::Scale(direction, strength) * amplitude;
  }
  return [points = std::move(points), jolts](float share) {
    const float x = std::clamp(share, 0.0f, 1.0f) * jolts;
    // The cap keeps i + 1 inside points at share 1: with 5 jolts x is 5, i is 4, and the result is
    // the last point, zero.
    const int i = std::min(jolts - 1, static_cast<int>(x));
    return Vector3::LerpUnclamped(points[static_cast<size_t>(i)], points[static_cast<size_t>(i) + 1], x - i);
  };
}

VibrationTween::VibrationTween(Getter getter, Setter setter, VibrationWave wave, double seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), wave_(std::move(wave)) {
  duration = seconds;
  ease.ease = Ease::Linear;
}

void VibrationTween::ReleaseCallbacks() {
  TweenCore::ReleaseCallbacks();
  getter_ = nullptr;
  setter_ = nullptr;
  wave_ = nullptr;
}

void VibrationTween::RenderLoop(int, double, double to, bool) {
  if (!setter_ || !wave_) return;
  const float share = EasedProgress(to);
  // At or beyond either end the base goes out untouched, free of rounding.
  setter_(share <= 0.0f || share >= 1.0f ? base_ : base_ + wave_(share));
}

}  // namespace Engine
