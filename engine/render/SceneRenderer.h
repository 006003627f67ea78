#pragma once

#include "engine/math/Color.h"
#include "engine/time/Loop.h"

namespace Engine {

class RenderDevice;

// Draws the scene once a frame in the render phase, on the device it is
// given (none: nothing is drawn), at the screen's size: for each camera by
// depth the world it sees (WorldDrawer), then every canvas by sorting order
// (UiRenderer). The frame is cleared to the background of the first camera
// when that camera clears with a colour, else to clearColor; a later camera
// that clears with a colour paints its own viewport.
class SceneRenderer final : public LoopSystem {
 public:
  static SceneRenderer& Instance();

  // Not owned: give nullptr before the device goes away.
  RenderDevice* device() const { return device_; }
  // Labels are laid out with the device's text renderer from now on (the
  // fixed-advance model without a device), so that what is measured is
  // what is drawn.
  void SetDevice(RenderDevice* device);
  Color clearColor() const { return clearColor_; }
  void SetClearColor(Color color) { clearColor_ = color; }

  // Draws one whole frame on the device now.
  void RenderFrame();
  // Draws the scene into the device's open frame: the cameras' worlds, then the canvases.
  static void DrawScene(RenderDevice& device);

  void RunPhase(LoopPhase phase) override;
  // A new run starts without a device and with the default clear colour.
  void Reset() override;

 private:
  SceneRenderer();

  RenderDevice* device_ = nullptr;
  Color clearColor_ = Color::black();
};

}  // namespace Engine
