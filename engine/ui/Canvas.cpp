/*
 * Tracks the enabled canvases, resolves what a nested canvas takes from those above it, and lays
 * root canvases out over the screen. Parent and root are looked up through the transforms on each
 * call, so a change in the hierarchy or in an enabled flag counts at once. Layout needs the scale
 * factor first, which is why a CanvasScaler runs before UpdateRootLayout.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScreenCamera.h"

namespace Engine {

namespace {

std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// The first canvas on the object that is enabled and not being destroyed; whether the object is
// active is not checked.
Canvas* EnabledCanvasOn(const GameObject* object) {
  Canvas* found = nullptr;
  object->ForEachComponent<Canvas>([&found](Canvas& c) {
    if (found == nullptr && c.enabled() && c.destroyState() == DestroyState::Alive) found = &c;
  });
  return found;
}

}  // namespace

Canvas* FindCanvas(const GameObject* object) {
  for (Transform* t = object ? object->transform() : nullptr; t != nullptr; t = t->parent()) {
    if (Canvas* c = EnabledCanvasOn(t->gameObject())) return c;
  }
  return nullptr;
}

// A scene torn down without its disable hooks must not leave canvases listed.
Canvas::~Canvas() { std::erase(Enabled(), this); }

RenderMode Canvas::renderMode() const {
  const Canvas* root = rootCanvas();
  return root == this ? renderMode_ : root->renderMode_;
}

int Canvas::sortingOrder() const {
  const Canvas* parent = parentCanvas();
  // Without an override the question climbs until a canvas overrides or has no parent, the same
  // canvas that sortingCanvas finds.
  if (parent == nullptr || overrideSorting_) return sortingOrder_;
  return parent->sortingOrder();
}

void Canvas::SetSortingOrder(int order) { sortingOrder_ = Mathf::Clamp(order, kMinSortingOrder, kMaxSortingOrder); }

// Null when no camera is set or the component does not implement ScreenCamera.
ScreenCamera* Canvas::worldCamera() const { return dynamic_cast<ScreenCamera*>(worldCamera_.get()); }

ScreenCamera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  return root->renderMode_ == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera();
}

float Canvas::scaleFactor() const { return rootCanvas()->scaleFactor_; }

void Canvas::SetScaleFactor(float factor) {
  // Zero and negative factors are ignored, since UpdateRootLayout divides by this value.
  if (factor > 0.0f) scaleFactor_ = factor;
}

Canvas* Canvas::parentCanvas() const {
  // The search starts one level up, as FindCanvas would otherwise find this very canvas.
  Transform* parent = transform()->parent();
  return parent ? FindCanvas(parent->gameObject()) : nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* parent = c->parentCanvas()) c = parent;
  return const_cast<Canvas*>(c);
}

Canvas* Canvas::sortingCanvas() {
  Canvas* c = this;
  while (!c->overrideSorting_) {
    Canvas* parent = c->parentCanvas();
    if (parent == nullptr) break;
    c = parent;
  }
  return c;
}

RectTransform* Canvas::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

const std::vector<Canvas*>& Canvas::enabledCanvases() { return Enabled(); }

void Canvas::OnEnable() {
  if (rectTransform() == nullptr) Debug::LogError("Canvas on '" + gameObject()->name() + "' needs a RectTransform");
  Enabled().push_back(this);
  if (isRootCanvas()) {
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
    UpdateRootLayout();
  }
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::ForceUpdateCanvases() {
  // Walks a copy, so a canvas enabled or disabled during layout cannot invalidate the loop.
  const std::vector<Canvas*> canvases = Enabled();
  for (Canvas* canvas : canvases) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
    canvas->UpdateRootLayout();
  }
}

void Canvas::UpdateRootLayout() {
  RectTransform* rt = rectTransform();
  if (rt == nullptr || renderMode_ == RenderMode::WorldSpace) return;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // A 1920 x 1080 screen at scale factor 2 gives a rect of 960 x 540 units, and the scale set
  // below brings it back to 1920 x 1080 pixels.
  const Vector2 size{w / scaleFactor_, h / scaleFactor_};
  Vector3 center{w * 0.5f, h * 0.5f, 0.0f};
  float worldPerUnit = scaleFactor_;
  if (renderMode_ == RenderMode::ScreenSpaceCamera) {
    // With no usable camera the overlay placement above stays in force.
    if (const ScreenCamera* camera = worldCamera()) {
      center = camera->ScreenToWorldPoint({w * 0.5f, h * 0.5f, planeDistance_});
      const Vector3 left = camera->ScreenToWorldPoint({0.0f, h * 0.5f, planeDistance_});
      const Vector3 right = camera->ScreenToWorldPoint({w, h * 0.5f, planeDistance_});
      // The world width the camera sees at the plane distance, shared out over the rect's units,
      // makes the canvas span the view.
      worldPerUnit = Vector3::Distance(left, right) / size.x;
    }
  }
  // Both anchors sit on one point, so the size delta is the full size and does not depend on a
  // parent rect.
  rt->SetAnchorMin({0.0f, 0.0f});
  rt->SetAnchorMax({0.0f, 0.0f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  const Transform* parent = rt->parent();
  const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
  auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
  // Dividing by the parent's scale cancels it: 1 world unit per canvas unit under a parent scaled
  // by 2 needs a local scale of 0.5. A zero parent scale skips the division.
  rt->SetLocalScale({safeDiv(worldPerUnit, parentScale.x), safeDiv(worldPerUnit, parentScale.y),
                     safeDiv(worldPerUnit, parentScale.z)});
  // The pivot is the middle of the rect, so placing it at the center covers the screen evenly.
  rt->SetPosition(center);
}

}  // namespace Engine
