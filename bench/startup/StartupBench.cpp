// The start-up of the game in one process, as ludo runs it: a new engine
// run, the launch scene, then frames of 1/60 s until the first frame is
// drawn, or until the chain has entered the main procedure (package mode,
// every table, atlas and the dictionary loaded). Headless and with the
// offscreen software renderer.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/time/Loop.h"
#include "engine/ui/TextLayoutService.h"
#include "framework/procedure/ProcedureComponent.h"
#include "game/startup/GameEntry.h"
#include "game/startup/LaunchScene.h"
#include "game/startup/procedure/ProcedureMain.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 600;

bool InMain() {
  const Framework::ProcedureComponent* procedure = QZ::Main::GameEntry::Procedure();
  return procedure && dynamic_cast<QZ::Main::ProcedureMain*>(procedure->CurrentProcedure()) != nullptr;
}

// One start-up in a fresh data folder; false when it did not get there.
bool StartUp(Engine::RenderDevice& device, bool untilMain) {
  const fs::path data = fs::temp_directory_path() / ("ludo-startup-bench-" + std::to_string(::getpid()));
  fs::remove_all(data);
  Engine::Application::SetPersistentDataPath(data.string());
  Engine::Preferences::Reload();
  Engine::Loop::Start();
  Engine::SceneRenderer::Instance().SetDevice(&device);
  Engine::TextLayoutService::Set(&device.textRenderer());
  std::string error;
  bool ok = QZ::Main::LaunchScene::Load(error);
  if (ok) {
    Engine::Loop::Tick(kFrame);
    for (int frame = 1; untilMain && !InMain() && frame < kMaxFrames; ++frame) Engine::Loop::Tick(kFrame);
    ok = !untilMain || InMain();
  }
  Engine::TextLayoutService::Set(nullptr);
  Engine::SceneRenderer::Instance().SetDevice(nullptr);
  Engine::Loop::Start();
  fs::remove_all(data);
  return ok;
}

void Run(benchmark::State& state, Engine::RenderDevice& device, bool untilMain) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Application::SetContentPath(LUDO_BENCH_CONTENT_DIR);
  for (auto _ : state) {
    if (!StartUp(device, untilMain)) {
      state.SkipWithError("the start-up did not get there");
      return;
    }
  }
}

std::unique_ptr<Engine::SdlRenderDevice> OpenOffscreen(benchmark::State& state) {
  std::string error;
  auto device = Engine::SdlRenderDevice::Create({}, error);
  if (!device) state.SkipWithError(error.c_str());
  return device;
}

void BM_StartToFirstFrameHeadless(benchmark::State& state) {
  Engine::HeadlessRenderDevice device;
  Run(state, device, false);
}
BENCHMARK(BM_StartToFirstFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_StartToMainProcedureHeadless(benchmark::State& state) {
  Engine::HeadlessRenderDevice device;
  Run(state, device, true);
}
BENCHMARK(BM_StartToMainProcedureHeadless)->Unit(benchmark::kMillisecond);

void BM_StartToFirstFrameOffscreen(benchmark::State& state) {
  auto device = OpenOffscreen(state);
  if (device) Run(state, *device, false);
}
BENCHMARK(BM_StartToFirstFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_StartToMainProcedureOffscreen(benchmark::State& state) {
  auto device = OpenOffscreen(state);
  if (device) Run(state, *device, true);
}
BENCHMARK(BM_StartToMainProcedureOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
