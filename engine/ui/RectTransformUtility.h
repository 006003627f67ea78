#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class RectTransform;
class ScreenCamera;

// Screen point <-> rectangle conversions. `camera` is the camera that shows
// the rectangle's canvas; nullptr for a screen-space overlay canvas, whose
// world units are screen pixels. Rectangles are taken as facing the screen.
namespace RectTransformUtility {

Vector2 WorldToScreenPoint(const ScreenCamera* camera, Vector3 world);
// The point on the rectangle's plane under the screen point; false when the
// rectangle's plane cannot be reached (a zero scale).
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const ScreenCamera* camera,
                                        Vector3& world);
// The same point in the rectangle's local space (pivot at the origin).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const ScreenCamera* camera,
                                        Vector2& local);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const ScreenCamera* camera);

}  // namespace RectTransformUtility
}  // namespace Engine
