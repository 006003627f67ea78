/*
 * Works out the rectangle a sprite covers, first in local space from the sprite or the set size,
 * then as a world-space box.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/assets/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SpriteRenderer::SetSprite(Sprite* sprite) {
  sprite_ = sprite;
  // A null sprite, or a mode other than Simple, leaves the stored size as it was.
  if (sprite && drawMode_ == SpriteDrawMode::Simple) size_ = sprite->bounds().size();
}

Rect SpriteRenderer::localRect() const {
  const Sprite* s = sprite_.get();
  if (!s) return {};
  Rect r = s->bounds();
  if (drawMode_ != SpriteDrawMode::Simple) {
    const Vector2 pivot = s->pivot();
    // The pivot is a fraction of the size: pivot (0.5, 0.5) with size (2, 4) gives x -1, y -2.
    r = {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
  }
  // Mirrors around the pivot: a span from -1 to 2 (x -1, width 3) becomes -2 to 1.
  if (flipX_) r.x = -r.x - r.width;
  if (flipY_) r.y = -r.y - r.height;
  return r;
}

Rect SpriteRenderer::bounds() const { return sprite_ ? WorldBounds(*transform(), localRect()) : Rect{}; }

Rect WorldBounds(const Transform& transform, const Rect& local) {
  // Under rotation any corner can be the outermost one, so two opposite corners would not be
  // enough.
  const Vector3 corners[] = {transform.TransformPoint({local.xMin(), local.yMin(), 0.0f}),
                             transform.TransformPoint({local.xMax(), local.yMin(), 0.0f}),
                             transform.TransformPoint({local.xMin(), local.yMax(), 0.0f}),
                             transform.TransformPoint({local.xMax(), local.yMax(), 0.0f})};
  return PointBounds(corners);
}

}  // namespace Engine
