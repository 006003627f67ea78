/*
 * Sizes a raw image and builds its quad, both from uvRect.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/RectTransform.h"

namespace Engine {

void RawImage::SetNativeSize() {
  const Texture* t = texture();
  RectTransform* rt = rectTransform();
  if (t == nullptr || rt == nullptr) return;
  rt->SetAnchorMax(rt->anchorMin());
  // A 256 pixel wide texture with a uvRect width of 0.5 gives a width of 128.
  rt->SetSizeDelta({t->width() * uvRect_.width, t->height() * uvRect_.height});
}

void RawImage::PopulateMesh(UIMesh& mesh) const {
  AddRectQuad(mesh, {uvRect_.xMin(), uvRect_.yMin()}, {uvRect_.xMax(), uvRect_.yMax()});
}

}  // namespace Engine
