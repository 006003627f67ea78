#pragma once

namespace Engine {

// Easing curves: each maps the share of a tween's time that has passed (0 to
// 1) to the share of the change applied. Every curve starts at exactly 0 and
// ends at exactly 1; Back and Elastic overshoot in between.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The shape parameters of a curve: `overshoot` for Back (how far past the end
// it swings), `amplitude` and `period` for Elastic.
struct EaseShape {
  static constexpr float kDefaultOvershoot = 1.70158f;
  static constexpr float kDefaultPeriod = 0.3f;

  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  float amplitude = 1.0f;
  float period = kDefaultPeriod;
};

// The ease of tweens that do not choose one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(const EaseShape& shape, float progress);
inline float Evaluate(Ease ease, float progress) { return Evaluate(EaseShape{ease}, progress); }

}  // namespace Engine
