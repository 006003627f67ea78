#include "sound_gen/Sounds.h"

#include "sound_gen/UiSounds.h"

#include <cmath>
#include <numbers>

namespace SoundGen {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A short burst of low-passed noise: the click or knock under a tone.
Voice NoiseBurst(uint32_t seed, float cutoff, float gain, float decay) {
  return [noise = Noise(seed), filter = LowPass(cutoff), gain, decay](float t) mutable {
    return gain * filter(noise.Next()) * Envelope(t, 0.0005f, decay);
  };
}

// Soft wooden tick: two damped high partials over a tiny filtered click.
Samples StepTick() {
  Samples out = Silence(0.08f);
  Add(out, 0, 0.08f, [](float t) {
    return (0.6f * std::sin(kTwoPi * 950 * t) + 0.4f * std::sin(kTwoPi * 1480 * t)) * Envelope(t, 0.001f, 0.012f);
  });
  Add(out, 0, 0.02f, NoiseBurst(34, 2500, 0.5f, 0.004f));
  Finish(out, 0.6f, 0.01f);
  return out;
}

// Take-off: a low pop and a quick rising sweep.
Samples TakeOffPop() {
  const float length = 0.3f;
  Samples out = Silence(length);
  Add(out, 0, 0.06f, [](float t) { return std::sin(kTwoPi * 180 * t) * Envelope(t, 0.002f, 0.02f); });
  Add(out, 0, length, [length](float t) {
    const float phase = GlidePhase(280, 1100, length, t);
    return (0.7f * std::sin(phase) + 0.2f * std::sin(2 * phase)) * Envelope(t, 0.01f, 0.09f);
  });
  Finish(out, 0.8f, 0.03f);
  return out;
}

// Capture: a falling low thump with a dull burst of noise.
Samples HitThump() {
  const float length = 0.25f;
  Samples out = Silence(length);
  Add(out, 0, length, [length](float t) {
    return std::sin(GlidePhase(140, 50, length, t)) * Envelope(t, 0.002f, 0.06f);
  });
  Add(out, 0, 0.1f, NoiseBurst(3, 800, 0.8f, 0.025f));
  Finish(out, 0.9f, 0.03f);
  return out;
}

// Flying back: noise through a band that slides down, swelling and fading,
// with a faint falling tone under it.
Samples BackWhoosh() {
  const float length = 0.4f;
  Samples out = Silence(length);
  Add(out, 0, length, [length, noise = Noise(8), band = BandPass(0.4f)](float t) mutable {
    const float x = t / length;
    const float swell = std::sqrt(x) * std::pow(1.0f - x, 1.5f) * 3.0f;
    const float centre = 3000.0f * std::pow(300.0f / 3000.0f, x);
    return band(noise.Next(), centre) * swell;
  });
  Add(out, 0, length, [length](float t) {
    return 0.15f * std::sin(GlidePhase(900, 250, length, t)) * Envelope(t, 0.05f, 0.15f);
  });
  Finish(out, 0.8f, 0.05f);
  return out;
}

// Arrival: three rising bell-like notes (C, E, G).
Samples FinishChime() {
  const float length = 0.6f;
  Samples out = Silence(length);
  const float notes[] = {1046.5f, 1318.5f, 1568.0f};
  for (int i = 0; i < 3; ++i) {
    const float start = 0.1f * static_cast<float>(i);
    const float f = notes[i];
    Add(out, start, length - start, [f](float t) {
      const float p = kTwoPi * f * t;
      return (std::sin(p) + 0.3f * std::sin(2 * p) + 0.1f * std::sin(3 * p)) * Envelope(t, 0.003f, 0.18f);
    });
  }
  Finish(out, 0.8f, 0.05f);
  return out;
}

}  // namespace

std::optional<Samples> MakeSound(const std::string& name) {
  if (name == "piece_step") return StepTick();
  if (name == "piece_takeoff") return TakeOffPop();
  if (name == "piece_back_hit") return HitThump();
  if (name == "piece_back_slide") return BackWhoosh();
  if (name == "piece_home") return FinishChime();
  return MakeUiSound(name);
}

}  // namespace SoundGen
