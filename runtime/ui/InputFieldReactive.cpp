/*
 * Looks up the field once in Awake and deactivates it on a press; without a field or an installed
 * IsOnScreenKeyboardOpen, a press does nothing.
 */
#include "runtime/ui/InputFieldReactive.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace QZ {

void InputFieldReactive::Awake() {
  if (!m_InputField) m_InputField = gameObject()->GetComponent<Engine::InputField>();
}

void InputFieldReactive::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
  if (m_InputField && IsOnScreenKeyboardOpen && IsOnScreenKeyboardOpen()) m_InputField->DeactivateInputField();
}

void InputFieldReactive::RemapRefs(const Engine::CloneMap& map) { map.Remap(m_InputField); }

}  // namespace QZ
