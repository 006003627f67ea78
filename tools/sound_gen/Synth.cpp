/*
 * Builds sounds by addition: a silent buffer is made, voices are summed into it, and a last pass
 * scales the mix and fades its end. Since that pass sets the final peak, voice gains matter only
 * relative to one another.
 */
#include "sound_gen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

}  // namespace

Samples Silence(float seconds) { return Samples(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f); }

// The voice's clock starts at 0 wherever it is placed, and anything past the buffer's end is cut.
// Samples are requested in order, which voices with filter or noise state depend on.
void Add(Samples& out, float start, float seconds, Voice voice) {
  const size_t first = static_cast<size_t>(std::lround(start * kSampleRate));
  const size_t count = static_cast<size_t>(std::lround(seconds * kSampleRate));
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    out[first + i] += voice(static_cast<float>(i) / kSampleRate);
  }
}

void Finish(Samples& out, float peak, float fadeSeconds) {
  float loudest = 0;
  for (float s : out) loudest = std::max(loudest, std::abs(s));
  // An all-silent buffer gets gain 0 instead of a division by zero.
  const float gain = loudest > 0 ? peak / loudest : 0.0f;
  const size_t fade = std::min(out.size(), static_cast<size_t>(std::lround(fadeSeconds * kSampleRate)));
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t left = out.size() - i;
    const float tail = left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.0f;
    out[i] *= gain * tail;
  }
}

float GlidePhase(float from, float to, float seconds, float t) {
  // Equal frequencies would make ratio 0 and divide by it below.
  if (from == to) return kTwoPi * from * t;
  const float ratio = std::log(to / from);
  return kTwoPi * from * seconds / ratio * (std::exp(ratio * t / seconds) - 1.0f);
}

float Envelope(float t, float attack, float decay) {
  if (t < attack) return t / attack;
  // Starts at 1 when t equals attack, so the two parts join without a jump.
  return std::exp(-(t - attack) / decay);
}

// xorshift32: small, fast and the same everywhere.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

LowPass::LowPass(float cutoff) : k_(1.0f - std::exp(-kTwoPi * cutoff / kSampleRate)) {}

float LowPass::operator()(float x) {
  y_ += k_ * (x - y_);
  return y_;
}

float BandPass::operator()(float x, float centre) {
  // The cap keeps f at or below 2 * sin(pi / 6) = 1.
  const float f = 2.0f * std::sin(std::numbers::pi_v<float> * std::min(centre, kSampleRate / 6.0f) / kSampleRate);
  low_ += f * band_;
  const float high = x - low_ - damping_ * band_;
  band_ += f * high;
  return band_;
}

}  // namespace SoundGen
