#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// RGBA pixels, four bytes per pixel, rows stored from the top row down
// (the order of PNG files and of SDL surfaces).
struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  PixelBuffer() = default;
  PixelBuffer(int w, int h, Color32 fill = {0, 0, 0, 0});

  bool empty() const { return width <= 0 || height <= 0; }
  // The pixel at x, y in screen space: y counts from the bottom row up.
  // Outside the buffer: transparent black.
  Color32 GetPixel(int x, int y) const;
};

}  // namespace Engine
