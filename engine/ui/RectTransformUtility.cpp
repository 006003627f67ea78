/*
 * Maps screen points in a chain: screen to world, world to the rectangle's local space, local to
 * the bounds test. A failure at one step is handed on as false, so a point that cannot be mapped
 * counts as outside.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/ScreenCamera.h"

namespace Engine::RectTransformUtility {

Vector2 WorldToScreenPoint(const ScreenCamera* camera, Vector3 world) {
  if (camera == nullptr) return {world.x, world.y};
  const Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const ScreenCamera* camera,
                                        Vector3& world) {
  const Vector3 scale = rect.lossyScale();
  // A rectangle flattened in x or y has no inverse to map the point back with.
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  const float planeZ = rect.position().z;
  if (camera == nullptr) {
    world = {screenPoint.x, screenPoint.y, planeZ};
  } else {
    // An orthographic view: every depth maps the screen point to the same x, y.
    const Vector3 p = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    world = {p.x, p.y, planeZ};
  }
  // The output is already written here, so callers must go by the result before using it.
  return std::isfinite(world.x) && std::isfinite(world.y);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const ScreenCamera* camera,
                                        Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  const Vector3 p = rect.InverseTransformPoint(world);
  // A finite world point can still overflow under a very small scale. The caller's `local` is left
  // untouched on failure.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  local = {p.x, p.y};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const ScreenCamera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect.rect();
  // Edges included on both sides, so a full-screen rect takes its last pixel row.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace Engine::RectTransformUtility
