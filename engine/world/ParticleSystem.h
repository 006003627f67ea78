#pragma once

#include <limits>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/world/Renderer.h"

namespace Engine {

class ParticleSystemRenderer;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle effect, simulated by a cheap deterministic model: particles are
// emitted as bursts at the start of each cycle and at a steady rate, fly
// straight out from the origin in directions fixed by their number, and fade
// out over their lifetime. The same time always gives the same particles.
//
// A cycle lasts main.duration; looping systems start the next cycle, others
// stop emitting and stop by themselves once their last particle died.
class ParticleSystem : public Behaviour {
 public:
  ENGINE_CLONEABLE(ParticleSystem)

  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;  // local units per second
    float startSize = 1.0f;
    Color startColor = Color::white();
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
  };
  struct EmissionModule {
    float rateOverTime = 10.0f;  // particles per second
    int burstCount = 0;          // particles at the start of each cycle
  };
  struct Particle {
    Vector3 position;  // in the system's local space
    float size = 1.0f;
    Color color;
  };

  MainModule main;
  EmissionModule emission;

  // With withChildren, the systems of active objects below act too. Play
  // restarts a stopped system and resumes a paused one; Stop ends emission
  // (StopEmitting lets the live particles fade out, isPlaying turns false at
  // once); Clear removes the live particles and emission goes on.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);

  bool isPlaying() const { return state_ == State::Playing && !stopRequested_; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const;
  // Seconds into the current cycle.
  float time() const;
  int particleCount() const { return static_cast<int>(GetParticles().size()); }
  std::vector<Particle> GetParticles() const;
  // The renderer on the same object, if any.
  ParticleSystemRenderer* renderer() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForSystems(bool withChildren, F f);
  bool Finished() const;

  State state_ = State::Stopped;
  bool stopRequested_ = false;
  double elapsed_ = 0.0;  // since Play, the start delay included
  double emitEnd_ = std::numeric_limits<double>::infinity();
  double clearedAt_ = -std::numeric_limits<double>::infinity();  // particles emitted before are gone
};

// Draws the particles of the ParticleSystem on its object, each as `sprite`
// tinted by the particle's colour.
class ParticleSystemRenderer : public Renderer {
 public:
  ENGINE_COMPONENT_KIND(ParticleSystemRenderer, Renderer)
  ENGINE_CLONEABLE(ParticleSystemRenderer)

  Ref<Sprite> sprite;

  ParticleSystem* system() const;
  Rect bounds() const override;
  bool HasContent() const override;
};

}  // namespace Engine
