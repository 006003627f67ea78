/*
 * Gathers two facts about the machine, GPU render nodes and the Mesa environment switch, and turns
 * them into SDL hints.
 */
#include "engine/render/sdl/RendererChoice.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

std::vector<std::pair<std::string, std::string>> WindowRendererHints(const RenderMachine& machine) {
  if (machine.hasGpuRenderNode && !machine.softwareGlForced) return {};
  return {{SDL_HINT_RENDER_DRIVER, "software"}, {SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"}};
}

RenderMachine ReadRenderMachine(const std::string& driFolder) {
  RenderMachine machine;
  std::error_code error;
  // With an error code, a missing folder gives an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(driFolder, error)) {
    if (std::string_view(entry.path().filename().native()).starts_with("renderD")) machine.hasGpuRenderNode = true;
  }
  const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  // Unset, empty and "0" count as not forced; "1" forces.
  machine.softwareGlForced = forced != nullptr && *forced != '\0' && std::string_view(forced) != "0";
  return machine;
}

}  // namespace Engine
