#pragma once

#include <string>

#include "engine/events/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Testing {

inline Engine::PointerEventData PointerAt(Engine::Vector2 screen) {
  Engine::PointerEventData data;
  data.position = screen;
  data.pressPosition = screen;
  return data;
}

// A tap on a button of a form, by its path under the form root; false
// when it is not there or not shown.
inline bool TapButtonIn(const Engine::Component& form, const std::string& path) {
  Engine::Transform* at = form.transform()->Find(path);
  auto* button = at ? at->gameObject()->GetComponent<Engine::Button>() : nullptr;
  if (!button || !at->gameObject()->activeInHierarchy()) return false;
  Engine::PointerEventData data = PointerAt({});
  button->OnPointerClick(data);
  return true;
}

}  // namespace Testing
