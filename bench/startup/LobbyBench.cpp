// From a new engine run to the lobby, as ludo runs it for a returning
// player (tutorial done): boot, the login sequence, the boot screen's end,
// the home screen open. Headless and with the offscreen software renderer.
// Also the resident memory of the process in the lobby and in a match.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/time/Loop.h"
#include "engine/ui/TextLayoutService.h"
#include "framework/procedure/ProcedureComponent.h"
#include "game/match/CreateGameData.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/startup/GameEntry.h"
#include "game/startup/LaunchScene.h"
#include "game/startup/procedure/ProcedureMain.h"
#include "game/startup/ui/UIExtension.h"

namespace {

namespace fs = std::filesystem;
using QZ::Main::UIFormId;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 1200;

bool InMain() {
  const Framework::ProcedureComponent* procedure = QZ::Main::GameEntry::Procedure();
  return procedure && dynamic_cast<QZ::Main::ProcedureMain*>(procedure->CurrentProcedure()) != nullptr;
}

bool Open(UIFormId id) { return QZ::Main::UIExtension::HasUIForm(QZ::Main::GameEntry::UI(), id); }

// Frames until `done`; false when it did not come.
template <class Done>
bool TickUntil(Done done) {
  for (int frame = 0; !done() && frame < kMaxFrames; ++frame) Engine::Loop::Tick(kFrame);
  return done();
}

double ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One run into the lobby in a fresh data folder; with `memory`, the
// resident size is taken there and again once a match is on screen.
bool ToLobby(Engine::RenderDevice& device, benchmark::State* memory) {
  const fs::path data = fs::temp_directory_path() / ("ludo-lobby-bench-" + std::to_string(::getpid()));
  fs::remove_all(data);
  Engine::Application::SetPersistentDataPath(data.string());
  Engine::Preferences::Reload();
  Engine::Loop::Start();
  Engine::SceneRenderer::Instance().SetDevice(&device);
  Engine::TextLayoutService::Set(&device.textRenderer());
  std::string error;
  bool ok = QZ::Main::LaunchScene::Load(error) && TickUntil(InMain);
  if (ok) {
    QZ::Main::GameDataManager::Instance().CompleteGameGuide();
    ok = TickUntil([] { return Open(UIFormId::HomeForm); });
  }
  if (ok && memory) {
    memory->counters["lobby_rss_MiB"] = ResidentMegabytes();
    QZ::Main::GameManager::Instance().SetGameData(QZ::Main::CreateGameData(
        QZ::Main::GameMode::Local, QZ::Main::ChessTeam::Blue, QZ::Main::MapSize::Normal, 4, 4, 0));
    QZ::Main::GameStateChangeEventArgs::FireOnHub(nullptr, QZ::Main::GameState::StartGame);
    ok = TickUntil([] { return Open(UIFormId::GameForm); });
    for (int frame = 0; ok && frame < 60; ++frame) Engine::Loop::Tick(kFrame);
    memory->counters["match_rss_MiB"] = ResidentMegabytes();
  }
  Engine::TextLayoutService::Set(nullptr);
  Engine::SceneRenderer::Instance().SetDevice(nullptr);
  Engine::Loop::Start();
  fs::remove_all(data);
  return ok;
}

void Run(benchmark::State& state, Engine::RenderDevice& device, bool measureMemory) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Application::SetContentPath(LUDO_BENCH_CONTENT_DIR);
  for (auto _ : state) {
    if (!ToLobby(device, nullptr)) {
      state.SkipWithError("the lobby did not open");
      return;
    }
  }
  if (measureMemory && !ToLobby(device, &state)) state.SkipWithError("the match did not open");
}

void BM_StartToLobbyHeadless(benchmark::State& state) {
  Engine::HeadlessRenderDevice device;
  Run(state, device, true);
}
BENCHMARK(BM_StartToLobbyHeadless)->Unit(benchmark::kMillisecond);

void BM_StartToLobbyOffscreen(benchmark::State& state) {
  std::string error;
  auto device = Engine::SdlRenderDevice::Create({}, error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  Engine::AssetDatabase::SetRenderDevice(device.get());
  Run(state, *device, true);
  Engine::AssetDatabase::UnloadAll();
  Engine::AssetDatabase::SetRenderDevice(nullptr);
}
BENCHMARK(BM_StartToLobbyOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
