#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// A component with the life-cycle hooks. The scene calls them in this order:
// Awake once, when the object is (or first becomes) active in the hierarchy;
// OnEnable each time it becomes active and enabled; Start once, in the update
// phase of the next frame, before its first Update; Update and LateUpdate each
// frame while active and enabled; OnDisable when it stops being so (also before
// destruction); OnDestroy when it is destroyed, if it was ever awoken.
class Behaviour : public Component {
 public:
  ENGINE_COMPONENT_KIND(Behaviour, Component)
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

 protected:
  Behaviour() = default;
  // A copy keeps the enabled flag and starts its life cycle afresh.
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Lifecycle;
  friend class SceneTree;

  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable did not follow yet
  bool started_ = false;
  bool destroyCalled_ = false;
  int sceneSlot_ = -1;  // index in the scene's update list
};

}  // namespace Engine
