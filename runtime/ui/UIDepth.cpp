/*
 * Applies one sorting order at start, either to a canvas or to renderers; later changes to order
 * or isUI have no effect here.
 */
#include "runtime/ui/UIDepth.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/world/Renderer.h"

namespace QZ {

void UIDepth::Start() {
  if (isUI) {
    auto* canvas = gameObject()->GetComponent<Engine::Canvas>();
    if (canvas == nullptr) {
      canvas = gameObject()->AddComponent<Engine::Canvas>();
      // Added only along with a new canvas; an existing canvas gets no raycaster.
      gameObject()->AddComponent<Engine::GraphicRaycaster>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return;
  }
  for (auto* renderer : gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) renderer->SetSortingOrder(order);
}

}  // namespace QZ
