#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/assets/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

std::vector<Graphic*>& Enabled() {
  static std::vector<Graphic*> graphics;
  return graphics;
}

// The clipping rect transforms above `object`: enabled masks and rect masks
// of its ancestors, up to and including a canvas that sorts on its own.
template <class Visit>
void ForEachClipper(const GameObject* object, Visit&& visit) {
  for (Transform* t = object->transform()->parent(); t != nullptr; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) continue;
    auto* rect = ComponentCast<RectTransform>(t);
    if (rect != nullptr) {
      const Mask* mask = go->GetComponent<Mask>();
      const RectMask2D* rectMask = go->GetComponent<RectMask2D>();
      if ((mask && mask->MaskEnabled()) || (rectMask && rectMask->enabled())) visit(*rect);
    }
    if (const Canvas* canvas = go->GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->overrideSorting()) {
      return;
    }
  }
}

Rect ScreenBounds(const RectTransform& rect, const ScreenCamera* camera) {
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  Vector2 lo = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  Vector2 hi = lo;
  for (const Vector3& c : corners) {
    const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

Graphic::~Graphic() { std::erase(Enabled(), this); }

Material* Graphic::material() const { return material_.get(); }

void Graphic::SetMaterial(Material* material) { material_ = material; }

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const { return FindCanvas(gameObject()); }

void Graphic::PopulateMesh(UIMesh& mesh) const { AddRectQuad(mesh, {0.0f, 0.0f}, {1.0f, 1.0f}); }

void Graphic::AddRectQuad(UIMesh& mesh, Vector2 uvMin, Vector2 uvMax) const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return;
  const Rect r = rt->rect();
  mesh.AddQuad({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, uvMin, uvMax, color_);
}

bool Graphic::Raycast(Vector2 screenPoint, const ScreenCamera* camera) const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, camera)) return false;
  bool clipped = false;
  ForEachClipper(gameObject(), [&](const RectTransform& clip) {
    clipped = clipped || !RectTransformUtility::RectangleContainsScreenPoint(clip, screenPoint, camera);
  });
  if (clipped || !CanvasGroup::AllowsRaycasts(gameObject())) return false;
  return IsRaycastLocationValid(screenPoint, camera);
}

bool Graphic::IsRaycastLocationValid(Vector2, const ScreenCamera*) const { return true; }

std::optional<Rect> Graphic::ScreenClipRect(const ScreenCamera* camera) const {
  std::optional<Rect> clip;
  ForEachClipper(gameObject(), [&](const RectTransform& rect) {
    const Rect b = ScreenBounds(rect, camera);
    if (!clip) {
      clip = b;
      return;
    }
    const float x0 = std::max(clip->xMin(), b.xMin());
    const float y0 = std::max(clip->yMin(), b.yMin());
    const float x1 = std::min(clip->xMax(), b.xMax());
    const float y1 = std::min(clip->yMax(), b.yMax());
    clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
  });
  return clip;
}

bool Graphic::IsDrawn() const {
  const Mask* mask = GetComponent<Mask>();
  return mask == nullptr || !mask->MaskEnabled() || mask->showMaskGraphic;
}

const std::vector<Graphic*>& Graphic::enabledGraphics() { return Enabled(); }

void Graphic::OnEnable() { Enabled().push_back(this); }

void Graphic::OnDisable() {
  std::erase(Enabled(), this);
  depth_ = -1;
}

}  // namespace Engine
