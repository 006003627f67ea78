/*
 * Carries one engine run from loading the launch scene to the last tick. The render device is lent
 * to the asset database, the scene renderer and the text layout while frames run, and withdrawn
 * from all three before returning, because the caller owns it. Events are pumped before the tick,
 * so the frame works with current input.
 */
#include "app/FrameLoop.h"

#include "app/AudioHookup.h"
#include "app/FramePacer.h"
#include "app/StopSignal.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlEventPump.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/time/Loop.h"
#include "engine/ui/TextLayoutService.h"
#include "game/startup/LaunchScene.h"

namespace App {

namespace {

bool ShouldStop(const Options& options, int framesRun) {
  // Asked before each frame, so `--frames 0` ticks nothing.
  if (options.frames && framesRun >= *options.frames) return true;
  return Engine::Application::isQuitRequested() || StopSignal::received();
}

}  // namespace

bool RunFrameLoop(const Options& options, Devices& devices, std::string& error) {
  StopSignal::Install();
  Engine::Loop::Start();
  // Pictures are decoded into the device's textures as they load; without
  // it every sprite would draw as a blank quad.
  Engine::AssetDatabase::SetRenderDevice(devices.render());
  if (!QZ::Main::LaunchScene::Load(error)) {
    // The renderer and the text layout have not been given the device yet, so only this pointer is
    // taken back.
    Engine::AssetDatabase::SetRenderDevice(nullptr);
    return false;
  }
  Engine::SceneRenderer& renderer = Engine::SceneRenderer::Instance();
  renderer.SetDevice(devices.render());
  // Texts are laid out with the fonts the device draws them with.
  if (devices.render()) Engine::TextLayoutService::Set(&devices.render()->textRenderer());
  AudioHookup audio(devices.audio());
  // With both options, 120 frames are exactly two seconds of game time, however fast they run.
  const bool fixedSteps = options.headless && options.frames;
  FramePacer pacer;
  for (int framesRun = 0; !ShouldStop(options, framesRun); ++framesRun) {
    const double delta = fixedSteps ? 1.0 / FramePacer::kDefaultFrameRate : pacer.WaitForNextFrame();
    if (devices.events()) devices.events()->Pump();
    audio.Update();
    Engine::Loop::Tick(delta);
  }
  Engine::TextLayoutService::Set(nullptr);
  renderer.SetDevice(nullptr);
  Engine::AssetDatabase::SetRenderDevice(nullptr);
  return true;
}

void EndRun() { Engine::Loop::Start(); }

}  // namespace App
