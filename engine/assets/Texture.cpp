/*
 * Copies the buffer's size before moving the buffer into the texture.
 */
#include "engine/assets/Texture.h"

namespace Engine {

void Texture::SetPixels(PixelBuffer pixels) {
  width_ = pixels.width;
  height_ = pixels.height;
  pixels_ = std::move(pixels);
}

}  // namespace Engine
