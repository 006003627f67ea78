#pragma once

#include <vector>

namespace Engine {

class Canvas;
class Graphic;

// The graphics of one sorting canvas in draw order.
struct CanvasBatch {
  Canvas* canvas = nullptr;  // a root canvas or one that overrides the sorting
  std::vector<Graphic*> graphics;
};

// The draw order of every canvas in the scene, back to front: camera and
// world-space canvases before overlays, then by sorting order, then in
// hierarchy order. Inside a batch graphics come in hierarchy order; a nested
// canvas that does not override the sorting draws with its parent. Sets each
// graphic's depth. Only active, enabled canvases and graphics take part;
// a mask graphic that is not shown is listed too (it still takes raycasts).
class CanvasBatches {
 public:
  static std::vector<CanvasBatch> Collect();
};

}  // namespace Engine
