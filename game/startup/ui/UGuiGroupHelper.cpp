/*
 * Gives a UI group its own sorted canvas and keeps the order in step with the depth it is
 * assigned. SetDepth stores the depth and applies it, and Start applies the stored value again, so
 * the two calls may come in either order.
 */
#include "game/startup/ui/UGuiGroupHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "runtime/ui/FormRect.h"

namespace QZ::Main {

Engine::Canvas* UGuiGroupHelper::CachedCanvas() {
  // Created on first use, so SetDepth also works before Awake has run.
  if (!m_CachedCanvas) m_CachedCanvas = gameObject()->GetOrAddComponent<Engine::Canvas>();
  return m_CachedCanvas.get();
}

void UGuiGroupHelper::Awake() {
  CachedCanvas();
  gameObject()->GetOrAddComponent<Engine::GraphicRaycaster>();
}

void UGuiGroupHelper::Start() {
  Engine::Canvas* canvas = CachedCanvas();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(m_Depth * DepthFactor);
  QZ::FormRect::Stretch(*gameObject()->GetOrAddComponent<Engine::RectTransform>());
  Engine::Vector3 position = transform()->position();
  position.z = 0.0f;
  transform()->SetPosition(position);
}

void UGuiGroupHelper::SetDepth(int depth) {
  m_Depth = depth;
  Engine::Canvas* canvas = CachedCanvas();
  canvas->SetOverrideSorting(true);
  // Depth 3 gives order 15000, the same step UGuiForm uses for its group part.
  canvas->SetSortingOrder(depth * DepthFactor);
}

}  // namespace QZ::Main
