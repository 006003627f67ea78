/*
 * Fills and reads a block of RGBA bytes, translating between bottom-up screen coordinates and rows
 * stored top-down.
 */
#include "engine/render/PixelBuffer.h"

#include <cstddef>

namespace Engine {

PixelBuffer::PixelBuffer(int w, int h, Color32 fill) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
  // Widened before multiplying, so large sizes do not overflow int.
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = fill.r;
    rgba[i + 1] = fill.g;
    rgba[i + 2] = fill.b;
    rgba[i + 3] = fill.a;
  }
}

Color32 PixelBuffer::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // In a buffer 4 rows high, y = 0 is stored row 3 and y = 3 is row 0.
  const size_t row = static_cast<size_t>(height - 1 - y);
  const size_t i = (row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

}  // namespace Engine
