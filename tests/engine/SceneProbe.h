#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace SceneTesting {

// Every hook call of every Probe, as "tag.Hook", in call order.
inline std::vector<std::string>& HookLog() {
  static std::vector<std::string> log;
  return log;
}

// A behaviour that logs its hooks and can run an action after any of them.
class Probe : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(Probe)
  explicit Probe(std::string tag_ = "probe") : tag(std::move(tag_)) {}

  std::string tag;
  std::function<void(Probe&, std::string_view hook)> action;
  // References remapped by Instantiate.
  Engine::Ref<Engine::GameObject> target;
  Engine::Transform* rawTarget = nullptr;

  void RemapRefs(const Engine::CloneMap& map) override {
    map.Remap(target);
    map.Remap(rawTarget);
  }

 protected:
  void Awake() override { Hit("Awake"); }
  void OnEnable() override { Hit("OnEnable"); }
  void Start() override { Hit("Start"); }
  void Update() override { Hit("Update"); }
  void LateUpdate() override { Hit("LateUpdate"); }
  void OnDisable() override { Hit("OnDisable"); }
  void OnDestroy() override { Hit("OnDestroy"); }

 private:
  void Hit(std::string_view hook) {
    HookLog().push_back(tag + "." + std::string(hook));
    if (action) action(*this, hook);
  }
};

// The log so far, emptied.
inline std::vector<std::string> TakeLog() {
  std::vector<std::string> log;
  log.swap(HookLog());
  return log;
}

// Engine fixture with an empty hook log.
class SceneTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    HookLog().clear();
  }
};

}  // namespace SceneTesting
