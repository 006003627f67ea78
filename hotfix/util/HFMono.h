#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "runtime/entity/VQXMono.h"

namespace QZ::Hotfix {

// What a layer script bound to a script host of the main layer offers.
class IHFMono {
 public:
  virtual ~IHFMono() = default;
  virtual VQXMono* Mono() const = 0;
  virtual Engine::Transform* transform() const = 0;
  virtual Engine::GameObject* gameObject() const = 0;
  virtual void Init(VQXMono* host) = 0;
};

// A layer script: a plain object that reaches the scene through its host.
class HFMono : public IHFMono {
 public:
  // Null once the host is gone.
  VQXMono* Mono() const override { return m_Mono.get(); }
  Engine::Transform* transform() const override { return m_Mono ? m_Mono->transform() : nullptr; }
  Engine::GameObject* gameObject() const override { return m_Mono ? m_Mono->gameObject() : nullptr; }
  void Init(VQXMono* host) override { m_Mono = host; }

 private:
  Engine::Ref<VQXMono> m_Mono;
};

// A layer script with the host's per-frame hooks.
class HFBehavior : public HFMono {
 public:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
};

}  // namespace QZ::Hotfix
