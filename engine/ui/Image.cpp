#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

Vector2 Mix(Vector2 lo, Vector2 hi, Vector2 t) { return {lo.x + (hi.x - lo.x) * t.x, lo.y + (hi.y - lo.y) * t.y}; }

// Pivot, first angle and full sweep of a radial fill of the given origin.
struct RadialSetup {
  Vector2 pivot;
  float start;
  float range;
};

RadialSetup RadialFor(Image::FillMethod method, int origin, bool clockwise) {
  const int o = ((origin % 4) + 4) % 4;
  if (method == Image::FillMethod::Radial360) {
    constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    return {{0.5f, 0.5f}, kStart[o], 360.0f};
  }
  // The directions into the square from the pivot span [low, low + range];
  // a clockwise fill starts at the high end.
  Vector2 pivot;
  float low = 0.0f;
  float range = 90.0f;
  if (method == Image::FillMethod::Radial90) {
    constexpr Vector2 kPivot[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    constexpr float kLow[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    pivot = kPivot[o];
    low = kLow[o];
  } else {
    constexpr Vector2 kPivot[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    constexpr float kLow[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    pivot = kPivot[o];
    low = kLow[o];
    range = 180.0f;
  }
  return {pivot, clockwise ? low + range : low, range};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

float Image::pixelsPerUnit() const {
  const float spritePpu = sprite() ? sprite()->pixelsPerUnit() : 100.0f;
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  return reference > 0.0f ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
  const Sprite* s = sprite();
  RectTransform* rt = rectTransform();
  if (s == nullptr || rt == nullptr) return;
  const float ppu = pixelsPerUnit();
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
}

bool Image::hasBorder() const {
  const Sprite* s = sprite();
  if (s == nullptr) return false;
  const Vector4& b = s->border();
  return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

Rect Image::DrawingRect() const {
  const RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect();
  const Sprite* s = sprite();
  if (!preserveAspect_ || s == nullptr || s->rect().height <= 0.0f || r.height <= 0.0f) return r;
  const float spriteRatio = s->rect().width / s->rect().height;
  const Vector2 pivot = rt->pivot();
  if (spriteRatio > r.width / r.height) {
    const float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    const float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::PopulateMesh(UIMesh& mesh) const {
  switch (type_) {
    case Type::Sliced:
      if (hasBorder()) {
        AddSliced(mesh);
        return;
      }
      break;
    case Type::Filled:
      AddFilled(mesh);
      return;
    case Type::Simple:
    case Type::Tiled:
      break;
  }
  AddSimple(mesh);
}

void Image::AddSimple(UIMesh& mesh) const {
  const Rect r = DrawingRect();
  const Rect uv = sprite() ? sprite()->uv() : Rect(0, 0, 1, 1);
  mesh.AddQuad({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMax()}, color());
}

void Image::AddSliced(UIMesh& mesh) const {
  const Sprite& s = *sprite();
  const RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect();
  const Rect uv = s.uv();
  const Vector4& b = s.border();  // left, bottom, right, top in pixels
  const float ppu = pixelsPerUnit();
  float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
  // Borders wider than the rect shrink in proportion.
  if (left + right > r.width && left + right > 0.0f) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0.0f) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float tw = s.rect().width > 0.0f ? s.rect().width : 1.0f;
  const float th = s.rect().height > 0.0f ? s.rect().height : 1.0f;
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  const float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.x / tw, uv.xMax() - uv.width * b.z / tw, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.y / th, uv.yMax() - uv.height * b.w / th, uv.yMax()};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (x == 1 && y == 1 && !fillCenter_) continue;
      if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
      mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color());
    }
  }
}

void Image::AddFilled(UIMesh& mesh) const {
  if (fillAmount_ <= 0.0f) return;
  const Rect r = DrawingRect();
  const Rect suv = sprite() ? sprite()->uv() : Rect(0, 0, 1, 1);
  const Vector2 lo{r.xMin(), r.yMin()}, hi{r.xMax(), r.yMax()};
  const Vector2 uvLo{suv.xMin(), suv.yMin()}, uvHi{suv.xMax(), suv.yMax()};
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Vector2 from{0.0f, 0.0f}, to{1.0f, 1.0f};
    const bool horizontal = fillMethod_ == FillMethod::Horizontal;
    float& first = horizontal ? from.x : from.y;
    float& last = horizontal ? to.x : to.y;
    if (fillOrigin_ == 1) {
      first = 1.0f - fillAmount_;
    } else {
      last = fillAmount_;
    }
    mesh.AddQuad(Mix(lo, hi, from), Mix(lo, hi, to), Mix(uvLo, uvHi, from), Mix(uvLo, uvHi, to), color());
    return;
  }
  const RadialSetup setup = RadialFor(fillMethod_, fillOrigin_, fillClockwise_);
  const std::vector<Vector2> rim = RadialFillRim(setup.pivot, setup.start, setup.range * fillAmount_, fillClockwise_);
  if (rim.size() < 2) return;
  const int center = mesh.AddVertex(Mix(lo, hi, setup.pivot), color(), Mix(uvLo, uvHi, setup.pivot));
  int previous = -1;
  for (const Vector2& q : rim) {
    const int index = mesh.AddVertex(Mix(lo, hi, q), color(), Mix(uvLo, uvHi, q));
    if (previous >= 0) mesh.AddTriangle(center, previous, index);
    previous = index;
  }
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const ScreenCamera* camera) const {
  if (alphaHitThreshold_ <= 0.0f) return true;
  if (alphaHitThreshold_ > 1.0f) return false;
  const Sprite* s = sprite();
  const Texture* texture = s ? s->texture() : nullptr;
  const PixelBuffer* pixels = texture ? texture->pixels() : nullptr;
  const RectTransform* rt = rectTransform();
  if (pixels == nullptr || pixels->empty() || rt == nullptr) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera, local)) return false;
  const Rect r = DrawingRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return false;
  const float u = (local.x - r.x) / r.width;
  const float v = (local.y - r.y) / r.height;
  const int px = static_cast<int>(s->rect().x + Mathf::Clamp01(u) * (s->rect().width - 1.0f));
  const int py = static_cast<int>(s->rect().y + Mathf::Clamp01(v) * (s->rect().height - 1.0f));
  return pixels->GetPixel(px, py).a / 255.0f >= alphaHitThreshold_;
}

}  // namespace Engine
