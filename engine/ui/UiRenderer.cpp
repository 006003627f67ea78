/*
 * Brings canvases up to date, walks the collected batches in order and turns each drawable graphic
 * into one device call. Draw works out camera and clip rectangle, and DrawGraphic does the rest:
 * texts go out as a laid-out run in a screen rectangle, everything else as triangles that are
 * projected, coloured and wrapped on the CPU. The canvas group alpha is folded into the colours on
 * both paths. One scratch buffer serves all graphics, so its contents last only until the next
 * one.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureWrap.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatches.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// The graphic's own texture wins; the material's main texture fills in when there is none. 0
// stands for no texture.
TextureId TextureOf(const Graphic& graphic) {
  const Texture* texture = nullptr;
  if (const auto* image = ComponentCast<Image>(&graphic)) {
    texture = image->sprite() ? image->sprite()->texture() : nullptr;
  } else if (const auto* raw = ComponentCast<RawImage>(&graphic)) {
    texture = raw->texture();
  }
  if (texture == nullptr && graphic.material() != nullptr) texture = graphic.material()->mainTexture();
  return texture ? texture->textureId() : 0;
}

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Opposite corners are enough for an upright box. Min and abs keep the size positive when
// projection flips them: (300, 200) and (100, 260) give x 100, y 200, width 200, height 60.
Rect ScreenRect(const RectTransform& rect, const ScreenCamera* camera) {
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  const Vector2 lo = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const Vector2 hi = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

// Buffers reused from graphic to graphic, so that drawing allocates nothing
// once they have grown.
struct Scratch {
  UIMesh mesh;
  std::vector<RenderVertex> vertices;
};

void DrawGraphic(RenderDevice& device, const Graphic& graphic, const ScreenCamera* camera, Scratch& scratch) {
  const float alpha = CanvasGroup::AlphaOf(graphic.gameObject());
  if (alpha <= 0.0f) return;
  const Color tint = graphic.tintColor();
  if (const auto* text = ComponentCast<Text>(&graphic)) {
    if (text->text().empty()) return;
    const Rect box = ScreenRect(*text->rectTransform(), camera);
    const float width = text->rectTransform()->rect().width;
    // Screen pixels per local unit: a 200-wide rect covering 300 pixels is laid out at 1.5. A zero
    // width falls back to 1 instead of dividing by it.
    const float scale = width > 0.0f ? box.width / width : 1.0f;
    device.DrawText(text->ScreenLayout(scale), box, Faded(text->drawColor(), alpha));
    return;
  }
  UIMesh& mesh = scratch.mesh;
  mesh.Clear();
  graphic.PopulateMesh(mesh);
  if (mesh.indices.empty()) return;
  const Material* material = graphic.material();
  // White is the neutral factor in the product below, so a material without the property leaves
  // the tint alone.
  const Color materialColor = material && material->HasProperty("_Color") ? material->color() : Color::white();
  const Vector2 uvScale = material ? material->mainTextureScale() : Vector2{1.0f, 1.0f};
  const Vector2 uvOffset = material ? material->mainTextureOffset() : Vector2{};
  const Transform* t = graphic.transform();
  std::vector<RenderVertex>& vertices = scratch.vertices;
  vertices.clear();
  for (const UIVertex& v : mesh.vertices) {
    RenderVertex out;
    out.position = RectTransformUtility::WorldToScreenPoint(camera, t->TransformPoint(v.position));
    out.color = Faded(v.color * tint * materialColor, alpha);
    // With scale 2 and offset 0.25, a coordinate of 0.5 becomes 1.25, which the wrap step below
    // has to bring back.
    out.uv = {v.uv.x * uvScale.x + uvOffset.x, v.uv.y * uvScale.y + uvOffset.y};
    vertices.push_back(out);
  }
  // Offsets, scales and raw-image rects may leave 0..1; the device only takes
  // coordinates inside it, so the geometry is cut along the texture's tiles.
  const bool repeat = material && material->mainTextureRepeat();
  WrapTextureCoordinates(vertices, mesh.indices, repeat ? TextureWrap::Repeat : TextureWrap::Clamp);
  device.DrawGeometry(TextureOf(graphic), vertices, mesh.indices);
}

}  // namespace

void UiRenderer::Draw(RenderDevice& device) {
  // Static so that the grown buffers survive from frame to frame. All calls share it, so two must
  // not run at once.
  static Scratch scratch;
  Canvas::ForceUpdateCanvases();
  for (const CanvasBatch& batch : CanvasBatches::Collect()) {
    const ScreenCamera* camera = batch.canvas->eventCamera();
    // The masks that clip a graphic are those above it, so siblings (which
    // come one after another) share their clip rectangle.
    const Transform* clipFor = nullptr;
    std::optional<Rect> clip;
    for (const Graphic* graphic : batch.graphics) {
      // DrawGraphic dereferences the rect transform of a text without a check, so graphics lacking
      // one have to be dropped here.
      if (!graphic->IsDrawn() || graphic->rectTransform() == nullptr) continue;
      const Transform* parent = graphic->transform()->parent();
      // A root graphic has a null parent, which would match the initial clipFor and skip the
      // lookup; hence the separate null test.
      if (parent == nullptr || parent != clipFor) {
        clip = graphic->ScreenClipRect(camera);
        clipFor = parent;
      }
      // Push and pop enclose a single graphic, so an early return inside DrawGraphic cannot leave
      // a clip behind.
      if (clip) device.PushClipRect(*clip);
      DrawGraphic(device, *graphic, camera, scratch);
      if (clip) device.PopClipRect();
    }
  }
}

}  // namespace Engine
