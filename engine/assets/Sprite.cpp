/*
 * Builds sprites and converts their pixel rectangle to local units for placement and to texture
 * fractions for sampling.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Texture.h"

namespace Engine {

std::unique_ptr<Sprite> Sprite::Create(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
  std::unique_ptr<Sprite> sprite(new Sprite());
  sprite->texture_ = texture;
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  // Keeps the divisor in bounds() above zero.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite->border_ = border;
  return sprite;
}

Rect Sprite::bounds() const {
  const float w = rect_.width / pixelsPerUnit_;
  const float h = rect_.height / pixelsPerUnit_;
  // A 200x100 rect at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}.
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Rect Sprite::uv() const {
  if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
  const float tw = static_cast<float>(texture_->width());
  const float th = static_cast<float>(texture_->height());
  // In a texture 128 wide, x 64 and width 32 become 0.5 and 0.25.
  return {rect_.x / tw, rect_.y / th, rect_.width / tw, rect_.height / th};
}

}  // namespace Engine
