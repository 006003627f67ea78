#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Texture;

// A rectangle of a texture drawn as one picture. The rect is in texture
// pixels with (0,0) at the bottom-left; the pivot is normalized in the rect
// ((0.5, 0.5) is the centre); the border (left, bottom, right, top, pixels)
// marks the edges kept unscaled in sliced drawing.
//
// Sprites belong to their atlas (or to the asset database for single-picture
// sprites); components keep them as Ref<Sprite>, which reads as null once the
// owner is unloaded.
class Sprite final : public Object {
 public:
  // A sprite over `rect` of `texture` (which must outlive it).
  static std::unique_ptr<Sprite> Create(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                                        Vector4 border = {});

  Texture* texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  const Rect& textureRect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  // The pivot in pixels from the rect's lower-left corner.
  Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const Vector4& border() const { return border_; }
  // The rect in local units (pixels / pixelsPerUnit), the pivot at the origin.
  Rect bounds() const;
  // The rect in normalized texture coordinates ((0,0) bottom-left); the
  // whole unit square when the texture has no size.
  Rect uv() const;

 private:
  Sprite() = default;

  Texture* texture_ = nullptr;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

}  // namespace Engine
