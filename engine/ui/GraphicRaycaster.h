#pragma once

#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Lets the event system hit the graphics of the canvas on its object. A
// graphic takes raycasts only when its nearest canvas has an enabled
// raycaster (a nested canvas needs one of its own).
class GraphicRaycaster final : public Behaviour {
 public:
  ENGINE_CLONEABLE(GraphicRaycaster)
  GraphicRaycaster() = default;

  // Every graphic under the screen point, topmost first: by canvas (overlays
  // over camera canvases, then higher sorting order first), then by depth.
  // Graphics with raycastTarget off, clipped by a mask or under a canvas
  // group that stops raycasts are skipped.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

 protected:
  GraphicRaycaster(const GraphicRaycaster&) = default;
};

}  // namespace Engine
