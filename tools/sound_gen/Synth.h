#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace SoundGen {

constexpr int kSampleRate = 22050;

// Mono samples, nominally -1..1.
using Samples = std::vector<float>;

// A voice gives the sample at `t` seconds after its start. Voices are called
// in time order, so they may keep state (filters, noise).
using Voice = std::function<float(float t)>;

// A buffer of `seconds` of silence.
Samples Silence(float seconds);
// Mixes `voice` into `out` from `start` for `seconds` (cut at the buffer's end).
void Add(Samples& out, float start, float seconds, Voice voice);
// Scales the loudest sample to `peak` and fades the last `fadeSeconds` out,
// so that no sound ends on a click.
void Finish(Samples& out, float peak, float fadeSeconds);

// The phase (radians) at `t` of a tone gliding exponentially from `from` Hz
// to `to` Hz over `seconds`; a steady tone when both are equal.
float GlidePhase(float from, float to, float seconds, float t);
// A linear rise over `attack` seconds, then an exponential fall of time
// constant `decay`.
float Envelope(float t, float attack, float decay);

// Repeatable white noise in -1..1 (the same sequence for the same seed).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next();

 private:
  uint32_t state_;
};

// A one-pole low-pass filter with its corner at `cutoff` Hz.
class LowPass {
 public:
  explicit LowPass(float cutoff);
  float operator()(float x);

 private:
  float k_;
  float y_ = 0;
};

// A state-variable band-pass filter whose centre can move per sample.
class BandPass {
 public:
  explicit BandPass(float damping) : damping_(damping) {}
  float operator()(float x, float centre);

 private:
  float damping_;
  float low_ = 0;
  float band_ = 0;
};

}  // namespace SoundGen
