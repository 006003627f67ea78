#include "engine/ui/CanvasBatches.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

class Collector {
 public:
  std::vector<CanvasBatch> batches;

  void Visit(GameObject& object, int batch) {
    if (!object.activeInHierarchy()) return;
    bool canvasSeen = false;
    object.ForEachComponent<Canvas>([&](Canvas& canvas) {
      if (canvasSeen || !canvas.enabled()) return;
      canvasSeen = true;
      if (batch < 0 || canvas.overrideSorting()) {
        batches.push_back({&canvas, {}});
        batch = static_cast<int>(batches.size()) - 1;
      }
    });
    if (batch >= 0) {
      object.ForEachComponent<Graphic>([&](Graphic& graphic) {
        if (graphic.enabled()) batches[static_cast<size_t>(batch)].graphics.push_back(&graphic);
      });
    }
    Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) Visit(*t->GetChild(i)->gameObject(), batch);
  }
};

bool DrawnUnderOverlays(const Canvas& canvas) { return canvas.renderMode() != RenderMode::ScreenSpaceOverlay; }

}  // namespace

std::vector<CanvasBatch> CanvasBatches::Collect() {
  for (Graphic* graphic : Graphic::enabledGraphics()) graphic->depth_ = -1;
  Collector collector;
  for (GameObject* root : Scene::Roots()) collector.Visit(*root, -1);
  for (GameObject* root : Scene::PersistentRoots()) collector.Visit(*root, -1);
  std::vector<CanvasBatch>& batches = collector.batches;
  std::stable_sort(batches.begin(), batches.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
    const bool aUnder = DrawnUnderOverlays(*a.canvas);
    const bool bUnder = DrawnUnderOverlays(*b.canvas);
    if (aUnder != bUnder) return aUnder;
    return a.canvas->sortingOrder() < b.canvas->sortingOrder();
  });
  for (CanvasBatch& batch : batches) {
    for (size_t i = 0; i < batch.graphics.size(); ++i) batch.graphics[i]->depth_ = static_cast<int>(i);
  }
  return batches;
}

}  // namespace Engine
