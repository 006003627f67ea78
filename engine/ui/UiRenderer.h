#pragma once

namespace Engine {

class RenderDevice;

// Draws every canvas onto the device, back to front (see CanvasBatches):
// each graphic's triangles in screen pixels, tinted and faded by its canvas
// groups, cut to the masks above it; texts as laid-out runs in their rect.
// Call it inside a device frame, after the world is drawn.
class UiRenderer {
 public:
  static void Draw(RenderDevice& device);
};

}  // namespace Engine
