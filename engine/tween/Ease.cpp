/*
 * Turns a curve choice and a share of time into the share of change to apply. Evaluate settles
 * both ends itself and passes shares strictly between 0 and 1 to Curve, which picks the formula.
 * Apart from Linear, a family is written once, as its "in" or "out" form, and the other forms are
 * mirrored from it, so a change to one formula shows in all three.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI * 0.5f;

// Four parabolas that meet at height 1, since n is d squared. The second has its low point 0.75 at
// t = 1.5 / d; half a step of 1 / d to either side adds 0.25, which gives 1 again.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// An elastic wave that starts at rest and ends at 1 (the "out" form).
float OutElastic(float t, float amplitude, float period) {
  // The shift s makes the wave start at exactly 0. asin needs an amplitude of at least 1, so
  // smaller ones are raised to 1, where asin gives a quarter of the period.
  float s;
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    s = period / 4.0f;
  } else {
    s = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
  }
  return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

// Builds the in-out form from an "in" curve.
template <class In>
float InOut(float t, In in) {
  // With a square curve, 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InPower(float t, int power) {
  float r = 1.0f;
  for (int i = 0; i < power; ++i) r *= t;
  return r;
}

// Below zero while t < s / (s + 1), about 0.63 for the default overshoot, and exactly 1 at t = 1.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

float Curve(const EaseShape& shape, float t) {
  const float s = shape.overshoot;
  const auto out = [t](auto in) { return 1.0f - in(1.0f - t); };
  const auto power = [](int p) { return [p](float x) { return InPower(x, p); }; };
  const auto sine = [](float x) { return 1.0f - std::cos(x * kHalfPi); };
  // The power alone would leave about 0.001 at x = 0.
  const auto expo = [](float x) { return x == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
  const auto circ = [](float x) { return 1.0f - std::sqrt(1.0f - x * x); };
  const auto back = [s](float x) { return InBack(x, s); };
  const auto elastic = [&shape](float x) { return 1.0f - OutElastic(1.0f - x, shape.amplitude, shape.period); };
  const auto bounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
  switch (shape.ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return out(sine);
    case Ease::InOutSine: return InOut(t, sine);
    case Ease::InQuad: return power(2)(t);
    case Ease::OutQuad: return out(power(2));
    case Ease::InOutQuad: return InOut(t, power(2));
    case Ease::InCubic: return power(3)(t);
    case Ease::OutCubic: return out(power(3));
    case Ease::InOutCubic: return InOut(t, power(3));
    case Ease::InQuart: return power(4)(t);
    case Ease::OutQuart: return out(power(4));
    case Ease::InOutQuart: return InOut(t, power(4));
    case Ease::InQuint: return power(5)(t);
    case Ease::OutQuint: return out(power(5));
    case Ease::InOutQuint: return InOut(t, power(5));
    case Ease::InExpo: return expo(t);
    case Ease::OutExpo: return out(expo);
    case Ease::InOutExpo: return InOut(t, expo);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return out(circ);
    case Ease::InOutCirc: return InOut(t, circ);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return out(back);
    case Ease::InOutBack: return InOut(t, back);
    case Ease::InElastic: return elastic(t);
    case Ease::OutElastic: return OutElastic(t, shape.amplitude, shape.period);
    case Ease::InOutElastic: return InOut(t, elastic);
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, bounce);
  }
  return t;
}

}  // namespace

float Evaluate(const EaseShape& shape, float progress) {
  // The ends skip the formulas, so what remains of an elastic wave at 1 cannot shift the final
  // value.
  if (!(progress > 0.0f)) return 0.0f;  // also catches NaN
  if (progress >= 1.0f) return 1.0f;
  return Curve(shape, progress);
}

}  // namespace Engine
