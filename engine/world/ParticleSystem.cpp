/*
 * Runs a particle effect as a clock plus a formula, with no stored particles. Play, Stop and Clear
 * set the state and two time marks, emitEnd_ and clearedAt_, and Update advances elapsed_.
 * GetParticles rebuilds the live particles from these and the settings, so changing a setting also
 * alters particles already in flight. The renderer's bounds and HasContent each rebuild that list.
 */
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine {

namespace {

float Fraction(double v) { return static_cast<float>(v - std::floor(v)); }

// Particles of one cycle are numbered from cycle * kPerCycle.
constexpr double kPerCycle = 100003.0;

}  // namespace

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    // Resuming keeps the clock and both marks, so the particles go on from where they froze.
    if (s.state_ == State::Paused) {
      s.state_ = State::Playing;
      return;
    }
    // A system that is fading out after Stop does not count as playing, so it restarts from zero
    // here.
    if (s.isPlaying()) return;
    s.state_ = State::Playing;
    s.stopRequested_ = false;
    s.elapsed_ = 0.0;
    s.clearedAt_ = -std::numeric_limits<double>::infinity();
    // With delay 1 and duration 5, emission ends at 6; a loop has no end until Stop sets one.
    s.emitEnd_ = s.main.loop ? std::numeric_limits<double>::infinity()
                             : static_cast<double>(s.main.startDelay) + s.main.duration;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSystems(withChildren, [behavior](ParticleSystem& s) {
    if (s.state_ == State::Stopped) return;
    s.stopRequested_ = true;
    // The minimum keeps an earlier end, so a late or repeated Stop cannot prolong emission.
    s.emitEnd_ = std::min(s.emitEnd_, s.elapsed_);
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || s.Finished()) s.state_ = State::Stopped;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    if (s.state_ == State::Playing) s.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    // Only moves the mark; GetParticles then skips whatever was emitted before it.
    s.clearedAt_ = s.elapsed_;
    if (s.state_ != State::Stopped && s.Finished()) s.state_ = State::Stopped;
  });
}

bool ParticleSystem::Finished() const {
  // Emission is over and the last particle died.
  if (std::isinf(emitEnd_) || elapsed_ < emitEnd_) return false;
  // The cheap time tests come first, and the particle list is built only if both fail. With
  // emission ending at 5 and lifetime 2, the system is finished at 7 at the latest.
  return clearedAt_ >= emitEnd_ || elapsed_ >= emitEnd_ + std::max(main.startLifetime, 0.0f) || GetParticles().empty();
}

bool ParticleSystem::isEmitting() const {
  return state_ == State::Playing && elapsed_ >= main.startDelay && elapsed_ < emitEnd_;
}

float ParticleSystem::time() const {
  const double t = std::max(elapsed_ - main.startDelay, 0.0);
  if (main.duration <= 0.0f) return 0.0f;
  // With delay 1 and duration 5, elapsed 13 gives 2 in a loop; without a loop the time stays at 5.
  return static_cast<float>(main.loop ? std::fmod(t, main.duration) : std::min<double>(t, main.duration));
}

ParticleSystemRenderer* ParticleSystem::renderer() const { return GetComponent<ParticleSystemRenderer>(); }

void ParticleSystem::OnEnable() {
  // Starts this system alone; systems below follow their own playOnAwake.
  if (main.playOnAwake) Play(false);
}

// Stopped rather than paused, so a later Play starts over.
void ParticleSystem::OnDisable() { state_ = State::Stopped; }

void ParticleSystem::Update() {
  // The clock also runs after Stop, which lets the remaining particles age and fade.
  if (state_ != State::Playing) return;
  elapsed_ += main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (Finished()) state_ = State::Stopped;
}

std::vector<ParticleSystem::Particle> ParticleSystem::GetParticles() const {
  std::vector<Particle> particles;
  const double lifetime = main.startLifetime;
  const double duration = main.duration;
  if (state_ == State::Stopped || lifetime <= 0.0 || duration <= 0.0) return particles;

  const double now = elapsed_;
  const double delay = main.startDelay;
  // With duration 5, lifetime 2, no delay and now 6, the window is 4 to 6, so cycles 0 and 1 are
  // visited.
  const double from = std::max({now - lifetime, clearedAt_, delay});  // emitted after (or at, for clearedAt_ and delay)
  const double to = std::min(now, emitEnd_);
  if (to < from) return particles;

  const auto add = [&](double emittedAt, double number) {
    const double age = now - emittedAt;
    // Repeats the limits exactly, since the loops below only narrow the candidates: one whose age
    // equals the lifetime is already gone.
    if (age < 0.0 || age >= lifetime || emittedAt >= emitEnd_ || emittedAt < clearedAt_ || emittedAt < delay) return;
    // Direction and speed depend only on the number, so a particle keeps its course from frame to
    // frame. Speed lies between half and all of startSpeed.
    const float angle = Fraction(number * 0.6180339887) * 2.0f * Mathf::PI;
    const float speed = main.startSpeed * (0.5f + 0.5f * Fraction(number * 0.7548776662 + 0.5698402910));
    const float distance = speed * static_cast<float>(age);
    Particle p;
    p.position = {std::cos(angle) * distance, std::sin(angle) * distance, 0.0f};
    p.size = main.startSize;
    p.color = main.startColor;
    p.color.a *= 1.0f - static_cast<float>(age / lifetime);
    particles.push_back(p);
  };

  const double firstCycle = std::max(0.0, std::floor((from - delay) / duration));
  const double lastCycle = main.loop ? std::floor((to - delay) / duration) : 0.0;
  const double rate = emission.rateOverTime;
  for (double cycle = firstCycle; cycle <= lastCycle; cycle += 1.0) {
    const double start = delay + cycle * duration;
    const double base = cycle * kPerCycle;
    // Bursts take the first numbers of a cycle and steady emission those after: with burstCount 3,
    // cycle 1 has bursts 100003 to 100005 and steady ones from 100006.
    for (int k = 0; k < emission.burstCount; ++k) add(start, base + k);
    if (rate <= 0.0) continue;
    // Jumps to the first emission inside the window: from 4, start 0 and rate 10 give 40. The
    // clamp to 0 serves cycles that begin inside the window.
    const double firstJ = std::max(0.0, std::ceil((from - start) * rate));
    for (double j = firstJ; j / rate < duration && start + j / rate <= to; j += 1.0) {
      add(start + j / rate, base + emission.burstCount + j);
    }
  }
  const size_t cap = static_cast<size_t>(std::max(main.maxParticles, 0));
  // The list is in emission order, so the oldest go: 1200 particles under a cap of 1000 lose the
  // first 200.
  if (particles.size() > cap) particles.erase(particles.begin(), particles.end() - static_cast<std::ptrdiff_t>(cap));
  return particles;
}

ParticleSystem* ParticleSystemRenderer::system() const { return GetComponent<ParticleSystem>(); }

bool ParticleSystemRenderer::HasContent() const {
  const ParticleSystem* s = system();
  return s && s->particleCount() > 0;
}

Rect ParticleSystemRenderer::bounds() const {
  const ParticleSystem* s = system();
  const std::vector<ParticleSystem::Particle> particles = s ? s->GetParticles() : std::vector<ParticleSystem::Particle>{};
  if (particles.empty()) return {};
  // Starts from a bare position; the loop visits the first particle too and adds its half size.
  float minX = particles[0].position.x, maxX = minX, minY = particles[0].position.y, maxY = minY;
  for (const auto& p : particles) {
    const float half = p.size * 0.5f;
    minX = std::min(minX, p.position.x - half);
    maxX = std::max(maxX, p.position.x + half);
    minY = std::min(minY, p.position.y - half);
    maxY = std::max(maxY, p.position.y + half);
  }
  return WorldBounds(*transform(), {minX, minY, maxX - minX, maxY - minY});
}

}  // namespace Engine
