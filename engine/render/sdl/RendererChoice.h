#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// What decides how a window is drawn, read without creating a GL context
// (loading a GL driver is the costly part of opening a window).
struct RenderMachine {
  bool hasGpuRenderNode = false;   // a /dev/dri/renderD* node: a GPU driver can be loaded
  bool softwareGlForced = false;   // LIBGL_ALWAYS_SOFTWARE asks for Mesa's software rasteriser
};

// The SDL hints a window is opened with on `machine`. Where the only GL
// would be a software rasteriser, SDL's own software renderer and window
// framebuffer draw instead (they start in a fraction of a millisecond and
// need no GL at all); on a GPU nothing is hinted and SDL picks the
// accelerated renderer. The hints go in at normal priority, so SDL's own
// environment variables (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION)
// still win.
std::vector<std::pair<std::string, std::string>> WindowRendererHints(const RenderMachine& machine);

// This machine's facts: render nodes under `driFolder`, and the environment.
RenderMachine ReadRenderMachine(const std::string& driFolder = "/dev/dri");

}  // namespace Engine
