#pragma once

#include "engine/assets/Texture.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A texture (or the part of it that uvRect names) drawn over the whole rect.
class RawImage : public Graphic {
 public:
  ENGINE_COMPONENT_KIND(RawImage, Graphic)
  ENGINE_CLONEABLE(RawImage)
  RawImage() = default;

  Texture* texture() const { return texture_.get(); }
  void SetTexture(Texture* texture) { texture_ = texture; }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) { uvRect_ = uv; }
  // Sizes the rect to the shown part of the texture in pixels.
  void SetNativeSize();

  void PopulateMesh(UIMesh& mesh) const override;

 protected:
  RawImage(const RawImage&) = default;

 private:
  Ref<Texture> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
