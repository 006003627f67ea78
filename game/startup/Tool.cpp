/*
 * Converts a UI element's world corners into a screen rectangle.
 */
#include "game/startup/Tool.h"

#include "engine/scene/RectTransform.h"
#include "engine/world/Camera.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

Engine::Rect Tool::RectTransToScreenPos(const Engine::RectTransform& rt) {
  Engine::Vector3 corners[4];
  rt.GetWorldCorners(corners);
  const Engine::Camera* camera = GameEntryBase::UICamera();
  // Two opposite corners suffice: x values 100 and 340 give a width of 240. Without a UI camera
  // the world corners serve as screen points unchanged.
  const Engine::Vector3 bottomLeft = camera ? camera->WorldToScreenPoint(corners[0]) : corners[0];
  const Engine::Vector3 topRight = camera ? camera->WorldToScreenPoint(corners[2]) : corners[2];
  return Engine::Rect(bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y);
}

}  // namespace QZ::Main
