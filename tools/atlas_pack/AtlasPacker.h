#pragma once

#include <string>
#include <vector>

#include "engine/assets/AtlasIndex.h"

namespace Tools {

// One picture to place: its name and size in pixels.
struct PackItem {
  std::string name;
  int width = 0;
  int height = 0;
};

// Where each item went on a single square-ish page: rects in page pixels,
// y counted from the bottom row up (the atlas index's convention).
struct PackResult {
  int width = 0;
  int height = 0;
  std::vector<Engine::Rect> rects;  // by item
};

// Shelf packing, tallest first, `padding` pixels around every item, on the
// smallest power-of-two page (up to maxSize) that holds all. False when the
// items do not fit on one page of maxSize.
bool PackShelves(const std::vector<PackItem>& items, int padding, int maxSize, PackResult& out);

}  // namespace Tools
