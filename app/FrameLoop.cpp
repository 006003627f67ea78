#include "app/FrameLoop.h"

#include "app/AudioHookup.h"
#include "app/FramePacer.h"
#include "app/StopSignal.h"
#include "engine/platform/Application.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlEventPump.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/time/Loop.h"

namespace App {

namespace {

bool ShouldStop(const Options& options, int framesRun) {
  if (options.frames && framesRun >= *options.frames) return true;
  return Engine::Application::isQuitRequested() || StopSignal::received();
}

}  // namespace

void RunFrameLoop(const Options& options, Devices& devices) {
  StopSignal::Install();
  Engine::Loop::Start();
  Engine::SceneRenderer& renderer = Engine::SceneRenderer::Instance();
  renderer.SetDevice(devices.render());
  AudioHookup audio(devices.audio());
  const bool fixedSteps = options.headless && options.frames;
  FramePacer pacer;
  for (int framesRun = 0; !ShouldStop(options, framesRun); ++framesRun) {
    const double delta = fixedSteps ? 1.0 / FramePacer::kDefaultFrameRate : pacer.WaitForNextFrame();
    if (devices.events()) devices.events()->Pump();
    audio.Update();
    Engine::Loop::Tick(delta);
  }
  renderer.SetDevice(nullptr);
}

}  // namespace App
