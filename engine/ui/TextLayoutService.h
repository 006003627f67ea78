#pragma once

namespace Engine {

class TextRenderer;

// The text renderer UI texts are measured and laid out with. Headless runs
// use the fixed-advance model; the program sets the render device's renderer
// once the device is open.
class TextLayoutService {
 public:
  static TextRenderer& renderer();
  // nullptr goes back to the fixed-advance model. The renderer must outlive
  // its use (set nullptr before destroying it).
  static void Set(TextRenderer* renderer);
  // Changes each time the renderer is set, so cached layouts can tell.
  static int generation();
};

}  // namespace Engine
