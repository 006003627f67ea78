#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class GameObject;
class Graphic;
class Canvas;

// What the event system hands to every handler. A handler may set `used` to
// tell later handlers of the same event that it has been dealt with.
class BaseEventData {
 public:
  virtual ~BaseEventData() = default;

  bool used = false;
  void Use() { used = true; }
  void Reset() { used = false; }
  // The object the event system had selected when the event was sent.
  Ref<GameObject> selectedObject;
};

// One hit of a raycast: the topmost graphic first.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;  // the canvas the graphic is sorted with
  int sortingOrder = 0;
  int depth = 0;  // draw order inside its canvas
  Vector2 screenPosition;
  Vector3 worldPosition;

  bool isValid() const { return gameObject != nullptr; }
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// The state of one pointer (a mouse or a finger), kept across its events.
class PointerEventData final : public BaseEventData {
 public:
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;       // screen pixels, bottom-left origin
  Vector2 delta;          // movement since the pointer's previous event
  Vector2 pressPosition;  // where the current press began
  Vector2 scrollDelta;
  int clickCount = 0;
  float clickTime = 0.0f;  // unscaled time of the last press
  bool eligibleForClick = false;
  bool dragging = false;
  // Slider handles and the like turn this off to drag from the first move.
  bool useDragThreshold = true;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  Ref<GameObject> pointerEnter;    // the object the pointer is over
  Ref<GameObject> pointerPress;    // the object that took the press (or would take the click)
  Ref<GameObject> rawPointerPress; // the object first hit by the press
  Ref<GameObject> pointerDrag;     // the object being dragged

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace Engine
