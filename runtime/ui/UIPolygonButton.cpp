#include "runtime/ui/UIPolygonButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ScreenCamera.h"

namespace QZ {

bool UIPolygonButton::IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::ScreenCamera* camera) const {
  if (!areaPolygon) areaPolygon = gameObject()->GetComponent<Engine::Collider2D>();
  if (!areaPolygon) return false;
  // An overlay canvas has no camera: its world units are screen pixels.
  const Engine::Vector3 world =
      camera != nullptr ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f})
                        : Engine::Vector3{screenPoint.x, screenPoint.y, 0.0f};
  return areaPolygon->OverlapPoint({world.x, world.y});
}

}  // namespace QZ
