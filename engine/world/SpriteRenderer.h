#pragma once

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/world/Renderer.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws a sprite in the world, tinted by a colour, with its pivot at the
// transform's origin; one world unit is pixelsPerUnit pixels of the sprite.
class SpriteRenderer : public Renderer {
 public:
  ENGINE_COMPONENT_KIND(SpriteRenderer, Renderer)
  ENGINE_CLONEABLE(SpriteRenderer)

  Sprite* sprite() const { return sprite_.get(); }
  // In Simple mode the size follows the new sprite.
  void SetSprite(Sprite* sprite);
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  // The drawn size in local units in Sliced and Tiled mode; in Simple mode
  // the sprite's own size (setting it is kept for a later mode change).
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  // The drawn rectangle in local space, flips applied; empty without sprite.
  Rect localRect() const;
  Rect bounds() const override;
  bool HasContent() const override { return sprite_ != nullptr; }

 private:
  Ref<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_;
};

// The world-space box around `local` under `transform` (all four corners).
Rect WorldBounds(const Transform& transform, const Rect& local);

}  // namespace Engine
