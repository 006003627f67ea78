#include "game/startup/ui/LayoutUnits.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace QZ::Main::LayoutUnits {

namespace {

// The rectangle of the root canvas above `node`: centred on the screen and
// scaled to it. None for a node outside any canvas.
const Engine::Transform* CanvasRoot(const Engine::Transform& node) {
  Engine::Canvas* canvas = Engine::FindCanvas(node.gameObject());
  canvas = canvas ? canvas->rootCanvas() : nullptr;
  return canvas ? canvas->rectTransform() : nullptr;
}

}  // namespace

Engine::Vector3 ToWorldPoint(const Engine::Transform& node, Engine::Vector3 layoutPoint) {
  const Engine::Vector3 local = layoutPoint * CanvasUnitsPerUnit;
  const Engine::Transform* root = CanvasRoot(node);
  return root ? root->TransformPoint(local) : local;
}

Engine::Vector3 ToWorldOffset(const Engine::Transform& node, Engine::Vector3 layoutOffset) {
  return ToWorldPoint(node, layoutOffset) - ToWorldPoint(node, Engine::Vector3());
}

}  // namespace QZ::Main::LayoutUnits
