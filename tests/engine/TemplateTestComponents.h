/*
 * A behaviour that records what its fields held on waking, plus the registration that lets
 * templates fill those fields by name. RegisterGauge maps each JSON key to a member or a setter
 * under the type name "TestGauge"; Awake then notes the fill value and whether target was set, for
 * tests to read. Whoever registers the type has to unregister it.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AnimationClip.h"
#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/template/ComponentRegistry.h"

namespace TemplateTesting {

// A behaviour with one field of each kind templates write, which remembers
// what it held when it woke.
class Gauge : public Engine::Behaviour {
 public:
  // The gap between 0 and 3 tells a name mapped to its given value from one mapped to its list
  // position.
  enum class Mode { Simple = 0, Filled = 3 };

  // fill, sprite and mode are registered through setters and the other fields by member pointer,
  // so both ways of binding are covered.
  void SetFill(float value) { fill = value; }
  void SetSprite(Engine::Sprite* value) { sprite = value; }
  void SetMode(Mode value) { mode = value; }

  int count = 0;
  float fill = 0.0f;
  bool on = false;
  std::string label;
  Engine::Color tint = Engine::Color::white();
  Engine::Vector2 offset;
  Mode mode = Mode::Simple;
  Engine::Ref<Engine::Sprite> sprite;
  std::vector<Engine::Sprite*> frames;
  Engine::Ref<Engine::GameObject> target;
  Engine::Ref<Gauge> peer;
  std::vector<Engine::Ref<Engine::Transform>> slots;
  std::vector<std::pair<std::string, std::string>> texts;
  std::vector<Engine::AnimationClip> clips;

  int awakeCount = 0;
  // -1 is not a fill the templates write, so it marks a gauge that has not woken.
  float fillAtAwake = -1.0f;
  bool targetSetAtAwake = false;

 protected:
  void Awake() override {
    ++awakeCount;
    fillAtAwake = fill;
    targetSetAtAwake = static_cast<bool>(target);
  }
};

inline void RegisterGauge() {
  Engine::ComponentRegistry::Instance()
      .Register<Gauge>("TestGauge")
      .Field("count", &Gauge::count)
      .Field("fill", &Gauge::SetFill)
      .Field("on", &Gauge::on)
      .Field("label", &Gauge::label)
      .Field("tint", &Gauge::tint)
      .Field("offset", &Gauge::offset)
      .Enum("mode", &Gauge::SetMode, {{"Simple", Gauge::Mode::Simple}, {"Filled", Gauge::Mode::Filled}})
      .Field("sprite", &Gauge::SetSprite)
      .Field("frames", &Gauge::frames)
      .Field("target", &Gauge::target)
      .Field("peer", &Gauge::peer)
      .Field("slots", &Gauge::slots)
      .Field("texts", &Gauge::texts)
      .Field("clips", &Gauge::clips);
}

}  // namespace TemplateTesting
