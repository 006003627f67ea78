#pragma once

#include <optional>
#include <string>

#include "engine/events/PointerEventData.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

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

// The screen point at the centre of the element at `path` of a form, as
// seen through the camera of its canvas; none when it is not there.
inline std::optional<Engine::Vector2> ScreenCentreIn(const Engine::Component& form, const std::string& path) {
  auto* rect = dynamic_cast<Engine::RectTransform*>(form.transform()->Find(path));
  if (!rect) return std::nullopt;
  Engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const auto* canvas = rect->GetComponentInParent<Engine::Canvas>();
  return Engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr,
                                                          (corners[0] + corners[2]) * 0.5f);
}

// A finger's tap at a screen point, as the window system reports it: a press
// and a release on the same spot, queued for the event system of the next frame.
inline void QueueTap(Engine::Vector2 screen, int finger = 0) {
  Engine::InputEvents::Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown, finger, screen));
  Engine::InputEvents::Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerUp, finger, screen));
}

}  // namespace Testing
