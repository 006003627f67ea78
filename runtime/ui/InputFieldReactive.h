#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/events/EventHandlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/InputField.h"

namespace QZ {

// Closes the on-screen keyboard of the input field on the same object when
// the field is pressed while that keyboard is open. The desktop build has no
// on-screen keyboard, so by default nothing happens; a host with one
// installs IsOnScreenKeyboardOpen.
class InputFieldReactive : public Engine::Behaviour, public Engine::IPointerDownHandler {
 public:
  InputFieldReactive() = default;
  InputFieldReactive(const InputFieldReactive& other) : Engine::Behaviour(other), m_InputField(other.m_InputField) {}
  ENGINE_CLONEABLE(InputFieldReactive)

  static inline std::function<bool()> IsOnScreenKeyboardOpen;

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void RemapRefs(const Engine::CloneMap& map) override;

  Engine::Ref<Engine::InputField> m_InputField;

 protected:
  // Takes the input field on the same object when none is set.
  void Awake() override;
};

}  // namespace QZ
