/*
 * Checks how the program picks SDL's renderer: facts about the machine are read from a device
 * folder and an environment variable, then turned into a list of SDL hints. The tests replace both
 * sources with a temporary folder and scoped variables, so the outcome does not depend on the
 * computer they run on.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sdl/RendererChoice.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

using Engine::RenderMachine;
using Hints = std::vector<std::pair<std::string, std::string>>;

// Compared as a whole vector, so the order of the hints matters as well as their values.
const Hints kSoftware = {{SDL_HINT_RENDER_DRIVER, "software"}, {SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"}};

TEST(RendererChoiceTest, SoftwareOnlyMachinesGetSdlsSoftwarePathAndGpusNoHints) {
  struct Case {
    const char* name;
    RenderMachine machine;
    Hints hints;
  };
  // The machine's two flags are the GPU render node and forced software GL. An empty list leaves
  // the choice to SDL.
  const Case cases[] = {
      {"GPU", {true, false}, {}},
      {"no render node", {false, false}, kSoftware},
      {"GPU but software GL asked for", {true, true}, kSoftware},
      {"neither", {false, true}, kSoftware},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::WindowRendererHints(c.machine), c.hints) << c.name;
}

TEST(RendererChoiceTest, MachineFactsComeFromRenderNodesAndTheEnvironment) {
  struct Case {
    const char* name;
    std::vector<std::string> nodes;  // files in the dri folder; none: no folder at all
    std::optional<std::string> softwareGl;
    RenderMachine expected;
  };
  const Case cases[] = {
      {"render node", {"card0", "renderD128"}, std::nullopt, {true, false}},
      {"display node only", {"card0"}, std::nullopt, {false, false}},
      {"no dri folder", {}, std::nullopt, {false, false}},
      {"software GL forced", {"renderD128"}, "1", {true, true}},
      {"software GL turned off", {"renderD128"}, "0", {true, false}},
  };
  for (const Case& c : cases) {
    // A new folder per case, so that nodes of one case cannot be found by the next.
    Testing::TempDir dir;
    const std::filesystem::path dri = dir.path() / "dri";
    if (!c.nodes.empty()) std::filesystem::create_directories(dri);
    // Ordinary files stand in for device nodes, so the reader has to go by their names.
    for (const std::string& node : c.nodes) std::ofstream(dri / node).put('\n');
    Testing::ScopedEnv env("LIBGL_ALWAYS_SOFTWARE", c.softwareGl);
    const RenderMachine machine = Engine::ReadRenderMachine(dri.string());
    EXPECT_EQ(machine.hasGpuRenderNode, c.expected.hasGpuRenderNode) << c.name;
    EXPECT_EQ(machine.softwareGlForced, c.expected.softwareGlForced) << c.name;
  }
}

// SDL_SetHint has normal priority and does not override a variable of the same name in the
// environment, so the user's own setting wins even on a machine that would get the software path.
TEST(RendererChoiceTest, SdlsOwnRenderDriverVariableOverridesTheChoice) {
  Testing::ScopedEnv env("SDL_RENDER_DRIVER", "opengl");
  for (const auto& [name, value] : Engine::WindowRendererHints({false, false})) SDL_SetHint(name.c_str(), value.c_str());
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_DRIVER), "opengl");
  // Hints belong to the whole process and would otherwise carry over into later tests.
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

}  // namespace
