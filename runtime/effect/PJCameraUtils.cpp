/*
 * Tests whether a world point falls within a camera's viewport.
 */
#include "runtime/effect/PJCameraUtils.h"

#include "engine/scene/Transform.h"

namespace QZ {

bool PJCameraUtils::IsInView(Engine::Vector3 worldPos, const Engine::Camera* camera) {
  if (camera == nullptr) camera = Engine::Camera::main();
  if (camera == nullptr) return false;
  const Engine::Vector3 viewport = camera->WorldToViewportPoint(worldPos);
  const Engine::Vector3 toPoint = worldPos - camera->transform()->position();
  // A point behind a perspective camera can still project into the 0 to 1 range, so the side is
  // tested separately.
  const bool inFront = Engine::Vector3::Dot(toPoint, camera->transform()->forward()) > 0.0f;
  return inFront && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

}  // namespace QZ
