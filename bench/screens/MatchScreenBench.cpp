// CPU time of one frame on the match screen during a four-side Local match
// in which every side (the player's on auto-play) moves by itself: the game
// started as ludo starts it (launch scene to the main procedure), the match
// started by the game-state event, then frames of 1/60 s. Headless and drawn
// with the offscreen software renderer. Goal: under 1 ms of CPU per frame
// headless.

#include <benchmark/benchmark.h>

#include <ctime>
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
#include "game/match/EmojiManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/startup/GameEntry.h"
#include "game/startup/LaunchScene.h"
#include "game/startup/procedure/ProcedureMain.h"

namespace {

namespace fs = std::filesystem;
using namespace QZ::Main;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxStartFrames = 600;

bool InMain() {
  const Framework::ProcedureComponent* procedure = GameEntry::Procedure();
  return procedure && dynamic_cast<ProcedureMain*>(procedure->CurrentProcedure()) != nullptr;
}

// Opens a four-side Local match from the main procedure and waits for its screen.
bool OpenMatch() {
  GameManager& game = GameManager::Instance();
  game.SetGameData(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Normal, 4, 4, 0));
  GameStateChangeEventArgs::FireOnHub(nullptr, GameState::StartGame);
  for (int frame = 0; frame < kMaxStartFrames && !game.GameForm; ++frame) Engine::Loop::Tick(kFrame);
  game.IsOpenAuto = true;
  return static_cast<bool>(game.GameForm);
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Run(benchmark::State& state, Engine::RenderDevice& device) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Application::SetContentPath(LUDO_BENCH_CONTENT_DIR);
  const fs::path data = fs::temp_directory_path() / ("ludo-match-bench-" + std::to_string(::getpid()));
  fs::remove_all(data);
  Engine::Application::SetPersistentDataPath(data.string());
  Engine::Preferences::Reload();
  Engine::Loop::Start();
  Engine::SceneRenderer::Instance().SetDevice(&device);
  Engine::TextLayoutService::Set(&device.textRenderer());
  std::string error;
  bool ok = LaunchScene::Load(error);
  for (int frame = 0; ok && !InMain() && frame < kMaxStartFrames; ++frame) Engine::Loop::Tick(kFrame);
  ok = ok && InMain();
  if (ok) {
    GameDataManager::Instance().CompleteGameGuide();
    ok = OpenMatch();
  }
  if (!ok) state.SkipWithError(("the match screen did not open " + error).c_str());
  for (auto _ : state) {
    if (!ok) break;
    if (!GameManager::Instance().IsMatchOpen()) {
      state.PauseTiming();
      ok = OpenMatch();
      state.ResumeTiming();
      if (!ok) state.SkipWithError("the next match did not open");
      continue;
    }
    const double before = CpuSeconds();
    Engine::Loop::Tick(kFrame);
    state.SetIterationTime(CpuSeconds() - before);
  }
  // The match engine outlives an engine run; its presentation does not.
  GameManager::ReleaseInstance();
  EmojiManager::ReleaseInstance();
  Engine::TextLayoutService::Set(nullptr);
  Engine::SceneRenderer::Instance().SetDevice(nullptr);
  Engine::Loop::Start();
  fs::remove_all(data);
}

void BM_MatchScreenFrameHeadless(benchmark::State& state) {
  Engine::HeadlessRenderDevice device;
  Run(state, device);
}
BENCHMARK(BM_MatchScreenFrameHeadless)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_MatchScreenFrameOffscreen(benchmark::State& state) {
  std::string error;
  auto device = Engine::SdlRenderDevice::Create({}, error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  Run(state, *device);
}
BENCHMARK(BM_MatchScreenFrameOffscreen)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
