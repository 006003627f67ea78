#pragma once

namespace Engine {

class Camera;
class RenderDevice;

// Draws what one camera sees of the world into the device's open frame,
// back to front (Renderer::VisibleInDrawOrder): each sprite renderer as its
// sprite (simple, nine-sliced by the sprite's border, or tiled), flipped and
// tinted by its colour and its material's "_Color", the texture placed by
// the material's main texture offset and scale (repeat or clamp); each
// particle system as one small sprite per live particle. Skeletal and frame
// animations show through the sprite they set on the renderer. One draw
// call per renderer.
class WorldDrawer {
 public:
  static void Draw(RenderDevice& device, const Camera& camera);
};

}  // namespace Engine
