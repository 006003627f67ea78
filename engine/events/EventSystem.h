#pragma once

#include <map>
#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Turns pointer, text and key events into handler calls on UI objects. Each
// frame, before the updates, the current event system lays the canvases out
// and takes every event of the InputEvents queue (tests may also hand events
// to HandleEvent directly). A pointer event raycasts the canvases, topmost
// first, and sends, in this order: press (down, then initialize-potential-
// drag), release (up, click when released over the object that took the
// press, drop, end drag), enter/exit along the hierarchy, begin drag once the
// pointer has moved the drag threshold from the press, drag. Events go to the
// nearest handler up the hierarchy from the hit object.
class EventSystem final : public Behaviour {
 public:
  ENGINE_CLONEABLE(EventSystem)
  EventSystem() = default;
  ~EventSystem() override;

  // The most recently enabled event system, or nullptr.
  static EventSystem* current();

  // Pixels a pressed pointer must move before a drag begins.
  int pixelDragThreshold = 10;
  // Presses closer together than this (unscaled seconds) on the same object
  // count up clickCount.
  float multiClickTime = 0.3f;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Sends deselect to the old object and select to the new one.
  void SetSelectedGameObject(GameObject* object);
  void SetSelectedGameObject(GameObject* object, BaseEventData& eventData);

  // Whether the pointer (the left mouse button by default) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = InputEvent::kLeftMouse) const;
  // The pointer's state; nullptr when it has sent no event (or a finger is up).
  const PointerEventData* pointerData(int pointerId) const;

  // Every UI object under a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

  // Handles one event at once (pointer, scroll, text and key events).
  void HandleEvent(const InputEvent& event);
  // Lays canvases out and handles every queued event.
  void Process();

 protected:
  EventSystem(const EventSystem& other) : Behaviour(other), pixelDragThreshold(other.pixelDragThreshold) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct PointerState {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;
    Ref<GameObject> lastPress;
    bool seen = false;
  };

  void Dispatch(const InputEvent& event);
  PointerState& Pointer(int pointerId);
  void Press(PointerState& state, GameObject* over);
  void Release(PointerState& state, GameObject* over);
  void ExitAndEnter(PointerState& state, GameObject* over);
  void Drag(PointerState& state);
  void DeselectIfSelectionChanged(GameObject* over, BaseEventData& eventData);

  std::map<int, PointerState> pointers_;
  Ref<GameObject> selected_;
  bool selectionGuard_ = false;
  int handling_ = 0;              // HandleEvent calls running
  bool forgetPointers_ = false;  // re-enabled while handling: forget the states after it
};

}  // namespace Engine
