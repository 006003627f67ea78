#pragma once

#include <any>
#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace QZ::Hotfix {

// Base of the layer's list items: a scene object with data and a callback
// that a click hands the data to.
class HFItemBase {
 public:
  HFItemBase(Engine::Transform* transform, Engine::GameObject* gameObject)
      : m_Transform(transform), m_GameObject(gameObject) {}
  virtual ~HFItemBase() = default;

  virtual void SetData(std::any value) { data = std::move(value); }
  virtual void OnUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  void OnClickButton() {
    if (callback) callback(data);
  }
  // Only switching the toggle on counts as a click.
  void OnClickToggle(bool isOn) {
    if (isOn) OnClickButton();
  }

  // Null once the scene object is gone.
  Engine::Transform* transform() const { return m_Transform.get(); }
  Engine::GameObject* gameObject() const { return m_GameObject.get(); }

  std::any data;
  std::function<void(const std::any&)> callback;

 private:
  Engine::Ref<Engine::Transform> m_Transform;
  Engine::Ref<Engine::GameObject> m_GameObject;
};

}  // namespace QZ::Hotfix
