/*
 * Draws what a camera sees as textured triangles in screen coordinates. WorldDrawer::Draw takes
 * the renderers in the order VisibleInDrawOrder gives and passes each to the function for its
 * kind, which makes at most one DrawGeometry call. Sprites and particles gather their quads in a
 * WorldMesh, which places the corners and wraps the texture coordinates; lines and meshes fill
 * their own vertex lists. Only screen x and y reach the device, so the order of the calls has to
 * carry the depth order.
 */
#include "engine/render/WorldDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureWrap.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine {

namespace {

// Tiling stops after this many tiles per axis; the rest of the size stays empty.
constexpr int kMaxTiles = 64;

// Triangles of one renderer on the way to the device: local quads are
// placed through the renderer's transform and the camera.
class WorldMesh {
 public:
  // Keeps references to the camera and the transform, so the mesh must not outlive them. Flips are
  // stored as factors of 1 or -1 for Add to multiply with. Without a material the texture clamps
  // and the tint stays white.
  WorldMesh(const Camera& camera, const Transform& transform, const Material* material, bool flipX, bool flipY)
      : camera_(camera), transform_(transform), flipX_(flipX ? -1.0f : 1.0f), flipY_(flipY ? -1.0f : 1.0f) {
    if (material != nullptr) {
      uvScale_ = material->mainTextureScale();
      uvOffset_ = material->mainTextureOffset();
      wrap_ = material->mainTextureRepeat() ? TextureWrap::Repeat : TextureWrap::Clamp;
      // The colour is read only if the material has that property; otherwise white leaves the
      // quad's own colour as it is.
      if (material->HasProperty(Material::kColor)) tint_ = material->color();
    }
  }

  // A local rectangle showing `uv` (normalized texture coordinates).
  void AddQuad(const Rect& local, const Rect& uv, Color color) {
    // Callers rely on this to drop empty cells, such as the border columns of a sliced sprite
    // whose border is 0.
    if (local.width <= 0.0f || local.height <= 0.0f) return;
    // Taken before the corners are added, so the indices below point at this quad's own four
    // vertices.
    const int first = static_cast<int>(vertices_.size());
    const Color c = color * tint_;
    Add({local.xMin(), local.yMin()}, {uv.xMin(), uv.yMin()}, c);
    Add({local.xMin(), local.yMax()}, {uv.xMin(), uv.yMax()}, c);
    Add({local.xMax(), local.yMax()}, {uv.xMax(), uv.yMax()}, c);
    Add({local.xMax(), local.yMin()}, {uv.xMax(), uv.yMin()}, c);
    // Two triangles that share the diagonal from the lower-left to the upper-right corner.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }

  void Draw(RenderDevice& device, TextureId texture) {
    if (indices_.empty()) return;
    // Rewrites both lists in place, so Draw belongs after the last AddQuad and runs once per mesh.
    // The material's scale can push coordinates past 1: with scale 2 a quad showing 0..1 spans
    // 0..2 and, when repeating, is cut at 1.
    WrapTextureCoordinates(vertices_, indices_, wrap_);
    device.DrawGeometry(texture, vertices_, indices_);
  }

 private:
  void Add(Vector2 local, Vector2 uv, Color color) {
    // The flip comes before the transform, so it mirrors the quad about the renderer's local
    // origin, which is the sprite's pivot, whatever the rotation or scale.
    const Vector3 world = transform_.TransformPoint({local.x * flipX_, local.y * flipY_, 0.0f});
    const Vector3 screen = camera_.WorldToScreenPoint(world);
    // Scale first, then offset: 0.5 with scale 2 and offset 0.25 becomes 1.25.
    vertices_.push_back({{screen.x, screen.y}, color, {uv.x * uvScale_.x + uvOffset_.x, uv.y * uvScale_.y + uvOffset_.y}});
  }

  const Camera& camera_;
  const Transform& transform_;
  float flipX_;
  float flipY_;
  Vector2 uvScale_{1.0f, 1.0f};
  Vector2 uvOffset_;
  TextureWrap wrap_ = TextureWrap::Clamp;
  Color tint_ = Color::white();
  std::vector<RenderVertex> vertices_;
  std::vector<int> indices_;
};

TextureId TextureOf(const Sprite* sprite, const Material* material) {
  // The sprite's own texture wins; the material's is used when there is no sprite or the sprite
  // has no texture. With neither, the id is 0.
  const Texture* texture = sprite ? sprite->texture() : nullptr;
  if (texture == nullptr && material != nullptr) texture = material->mainTexture();
  return texture ? texture->textureId() : 0;
}

// The unflipped rectangle the renderer draws in, pivot at the origin.
Rect DrawnRect(const SpriteRenderer& renderer, const Sprite& sprite) {
  // Simple mode ignores the renderer's size. In the other modes the pivot is a fraction of that
  // size: pivot (0.5, 0.5) and size (4, 2) give x from -2 to 2 and y from -1 to 1.
  if (renderer.drawMode() == SpriteDrawMode::Simple) return sprite.bounds();
  const Vector2 size = renderer.size();
  const Vector2 pivot = sprite.pivot();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Nine slices: the border keeps its size (shrunk evenly when the rect is
// smaller than both borders), the middle stretches.
void AddSliced(WorldMesh& mesh, const Sprite& sprite, const Rect& rect, Color color) {
  const Rect uv = sprite.uv();
  const Vector4& border = sprite.border();  // left, bottom, right, top in pixels
  const float ppu = sprite.pixelsPerUnit();
  // Borders are in pixels and the rect in units. Two borders of 30 at 100 pixels per unit need 0.6
  // units; in a rect 0.3 wide the factor is 0.3 * 100 / 60 = 0.5, so each takes 0.15 and nothing
  // is left for the middle. Without borders the factor is 1, which also avoids dividing by zero.
  const float fitX = std::min(1.0f, border.x + border.z > 0.0f ? rect.width * ppu / (border.x + border.z) : 1.0f);
  const float fitY = std::min(1.0f, border.y + border.w > 0.0f ? rect.height * ppu / (border.y + border.w) : 1.0f);
  // Texture coordinates per sprite pixel, to turn border pixels into positions within `uv`.
  const float texelW = sprite.rect().width > 0.0f ? uv.width / sprite.rect().width : 0.0f;
  const float texelH = sprite.rect().height > 0.0f ? uv.height / sprite.rect().height : 0.0f;
  const float xs[] = {rect.xMin(), rect.xMin() + border.x * fitX / ppu, rect.xMax() - border.z * fitX / ppu, rect.xMax()};
  const float ys[] = {rect.yMin(), rect.yMin() + border.y * fitY / ppu, rect.yMax() - border.w * fitY / ppu, rect.yMax()};
  // The fit factors are left out here on purpose of the squeeze: a shrunk border still shows its
  // whole strip of the texture, only smaller.
  const float us[] = {uv.xMin(), uv.xMin() + border.x * texelW, uv.xMax() - border.z * texelW, uv.xMax()};
  const float vs[] = {uv.yMin(), uv.yMin() + border.y * texelH, uv.yMax() - border.w * texelH, uv.yMax()};
  // Cell (row, col) lies between neighbouring cut positions, with the same indices for place and
  // texture. Cells without area are dropped by AddQuad.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      mesh.AddQuad({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                   {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color);
    }
  }
}

// The sprite repeated from the lower-left corner; the last row and column
// show the part of the sprite that fits.
void AddTiled(WorldMesh& mesh, const Sprite& sprite, const Rect& rect, Color color) {
  const Rect uv = sprite.uv();
  const Vector2 tile = sprite.bounds().size();
  // Also guards the divisions by the tile size below.
  if (tile.x <= 0.0f || tile.y <= 0.0f) return;
  // Rounded up so that a partial tile counts: a rect 2.5 wide with tiles of 1 gets 3 columns, the
  // last one 0.5 wide.
  const int cols = std::min(kMaxTiles, static_cast<int>(std::ceil(rect.width / tile.x)));
  const int rows = std::min(kMaxTiles, static_cast<int>(std::ceil(rect.height / tile.y)));
  for (int row = 0; row < rows; ++row) {
    const float y = rect.yMin() + static_cast<float>(row) * tile.y;
    const float h = std::min(tile.y, rect.yMax() - y);
    for (int col = 0; col < cols; ++col) {
      const float x = rect.xMin() + static_cast<float>(col) * tile.x;
      const float w = std::min(tile.x, rect.xMax() - x);
      // Size and texture range shrink by the same ratio, so a cut tile is cropped at its right or
      // top edge rather than squeezed.
      mesh.AddQuad({x, y, w, h}, {uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y}, color);
    }
  }
}

void DrawSprite(RenderDevice& device, const Camera& camera, SpriteRenderer& renderer) {
  const Sprite* sprite = renderer.sprite();
  if (sprite == nullptr) return;
  const Material* material = renderer.sharedMaterial();
  // The mesh applies the flips itself, so the rectangles built from here on are all unflipped.
  WorldMesh mesh(camera, *renderer.transform(), material, renderer.flipX(), renderer.flipY());
  const Rect rect = DrawnRect(renderer, *sprite);
  switch (renderer.drawMode()) {
    case SpriteDrawMode::Simple:
      mesh.AddQuad(rect, sprite->uv(), renderer.color());
      break;
    case SpriteDrawMode::Sliced:
      AddSliced(mesh, *sprite, rect, renderer.color());
      break;
    case SpriteDrawMode::Tiled:
      AddTiled(mesh, *sprite, rect, renderer.color());
      break;
  }
  mesh.Draw(device, TextureOf(sprite, material));
}

void DrawParticles(RenderDevice& device, const Camera& camera, ParticleSystemRenderer& renderer) {
  const ParticleSystem* system = renderer.system();
  if (system == nullptr) return;
  const Sprite* sprite = renderer.sprite.get();
  const Material* material = renderer.sharedMaterial();
  // Without a sprite each particle shows the full 0..1 range of the material's texture.
  const Rect uv = sprite ? sprite->uv() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
  WorldMesh mesh(camera, *renderer.transform(), material, false, false);
  // Positions are taken as local to the renderer's transform, and their z is not used. Each
  // particle is a square centred on its position, and all of them go out in one draw call in list
  // order.
  for (const ParticleSystem::Particle& p : system->GetParticles()) {
    const float half = p.size * 0.5f;
    mesh.AddQuad({p.position.x - half, p.position.y - half, p.size, p.size}, uv, p.color);
  }
  mesh.Draw(device, TextureOf(sprite, material));
}

// Each segment as a band across the line, its width and colour running from
// the start values at the first point to the end values at the last.
void DrawLine(RenderDevice& device, const Camera& camera, const LineRenderer& renderer) {
  // The points are already in world space, so the renderer's transform is not applied again.
  const std::vector<Vector3> points = renderer.WorldPositions();
  const size_t segments = points.size() - 1;
  Color tint = Color::white();
  if (const Material* material = renderer.sharedMaterial(); material && material->HasProperty(Material::kColor)) {
    tint = material->color();
  }
  std::vector<RenderVertex> vertices;
  std::vector<int> indices;
  for (size_t i = 0; i < segments; ++i) {
    const Vector3 a = camera.WorldToScreenPoint(points[i]);
    const Vector3 b = camera.WorldToScreenPoint(points[i + 1]);
    const Vector2 along{b.x - a.x, b.y - a.y};
    // The direction turned by a quarter and cut to length 1: along (3, 4) gives (-0.8, 0.6).
    // Multiplied by a half width it leads from the centre line to one edge.
    const Vector2 across = Vector2{-along.y, along.x}.normalized();
    // World widths in screen pixels: the screen length of one world unit across.
    const Vector3 unit = camera.WorldToScreenPoint(points[i] + Vector3::right());
    // Measured anew at each segment's first point and used for both of its ends. If the point lies
    // at x = 100 and the one a unit further at x = 148, on the same height, the scale is 48.
    const float pixelsPerUnit = Vector2{unit.x - a.x, unit.y - a.y}.magnitude();
    // Progress counts points, not distance: with 5 points, segment 1 runs from 0.25 to 0.5 however
    // long it is.
    const float t0 = static_cast<float>(i) / static_cast<float>(segments);
    const float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
    // Widths 0.2 to 0.6 at t = 0.5 give 0.4, half of which is 0.2; at 48 pixels per unit that is
    // 9.6 pixels.
    const auto halfWidth = [&](float t) {
      return (renderer.startWidth + (renderer.endWidth - renderer.startWidth) * t) * 0.5f * pixelsPerUnit;
    };
    const Color c0 = Color::Lerp(renderer.startColor, renderer.endColor, t0) * tint;
    const Color c1 = Color::Lerp(renderer.startColor, renderer.endColor, t1) * tint;
    const int first = static_cast<int>(vertices.size());
    // Each segment has four vertices of its own and spans the texture's full width, so the picture
    // starts again at every point.
    vertices.push_back({Vector2{a.x, a.y} + across * halfWidth(t0), c0, {0.0f, 1.0f}});
    vertices.push_back({Vector2{b.x, b.y} + across * halfWidth(t1), c1, {1.0f, 1.0f}});
    vertices.push_back({Vector2{b.x, b.y} - across * halfWidth(t1), c1, {1.0f, 0.0f}});
    vertices.push_back({Vector2{a.x, a.y} - across * halfWidth(t0), c0, {0.0f, 0.0f}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  device.DrawGeometry(TextureOf(nullptr, renderer.sharedMaterial()), vertices, indices);
}

void DrawMesh(RenderDevice& device, const Camera& camera, const Renderer& renderer, const Mesh& mesh) {
  const Material* material = renderer.sharedMaterial();
  Color tint = Color::white();
  Vector2 uvScale{1.0f, 1.0f};
  Vector2 uvOffset;
  if (material != nullptr) {
    if (material->HasProperty(Material::kColor)) tint = material->color();
    uvScale = material->mainTextureScale();
    uvOffset = material->mainTextureOffset();
  }
  std::vector<RenderVertex> vertices;
  vertices.reserve(mesh.vertices.size());
  // Vertices keep their order and number, so the mesh's triangle indices remain valid for the new
  // list.
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector3 screen = camera.WorldToScreenPoint(renderer.transform()->TransformPoint(mesh.vertices[i]));
    // The uv list may be shorter than the vertex list; vertices beyond its end get a default
    // coordinate.
    const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
    vertices.push_back({{screen.x, screen.y}, tint, {uv.x * uvScale.x + uvOffset.x, uv.y * uvScale.y + uvOffset.y}});
  }
  // Triangles naming a vertex the mesh lacks are left out.
  std::vector<int> indices;
  const int count = static_cast<int>(vertices.size());
  // One or two indices left over at the end form no triangle and are ignored.
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    indices.insert(indices.end(), {a, b, c});
  }
  if (!indices.empty()) device.DrawGeometry(TextureOf(nullptr, material), vertices, indices);
}

}  // namespace

void WorldDrawer::Draw(RenderDevice& device, const Camera& camera) {
  // The first matching kind handles the renderer; one that matches none draws nothing.
  for (Renderer* renderer : Renderer::VisibleInDrawOrder(&camera)) {
    if (auto* sprite = ComponentCast<SpriteRenderer>(renderer)) {
      DrawSprite(device, camera, *sprite);
    } else if (auto* particles = ComponentCast<ParticleSystemRenderer>(renderer)) {
      DrawParticles(device, camera, *particles);
    } else if (auto* line = dynamic_cast<LineRenderer*>(renderer)) {
      DrawLine(device, camera, *line);
    } else if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer)) {
      DrawMesh(device, camera, *meshRenderer, *meshRenderer->mesh());
    } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
      DrawMesh(device, camera, *skinned, *skinned->sharedMesh());
    }
  }
}

}  // namespace Engine
