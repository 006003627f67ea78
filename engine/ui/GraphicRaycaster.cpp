#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatches.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

namespace {

bool HasLiveRaycaster(const Canvas* canvas) {
  if (canvas == nullptr) return false;
  for (const GraphicRaycaster* r : canvas->GetComponents<GraphicRaycaster>()) {
    if (r->isActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  const std::vector<CanvasBatch> batches = CanvasBatches::Collect();
  for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
    const ScreenCamera* camera = batch->canvas->eventCamera();
    for (auto it = batch->graphics.rbegin(); it != batch->graphics.rend(); ++it) {
      Graphic* graphic = *it;
      if (!graphic->raycastTarget || !HasLiveRaycaster(graphic->canvas())) continue;
      if (!graphic->Raycast(screenPoint, camera)) continue;
      RaycastResult hit;
      hit.gameObject = graphic->gameObject();
      hit.graphic = graphic;
      hit.canvas = batch->canvas;
      hit.sortingOrder = batch->canvas->sortingOrder();
      hit.depth = graphic->depth();
      hit.screenPosition = screenPoint;
      RectTransformUtility::ScreenPointToWorldPointInRectangle(*graphic->rectTransform(), screenPoint, camera,
                                                               hit.worldPosition);
      hits.push_back(hit);
    }
  }
  return hits;
}

}  // namespace Engine
