/*
 * Opens the backends a run needs, with the render device first because the event pump is built on
 * it. Open leaves early for a headless run without a screenshot, so the accessors then return
 * null.
 */
#include "app/Devices.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/platform/Screen.h"
#include "engine/render/sdl/SdlEventPump.h"
#include "engine/render/sdl/SdlRenderDevice.h"

namespace App {

namespace {

// Without a display SDL falls back on its invisible drivers; a window
// nobody can see counts as no window unless SDL_VIDEODRIVER asked for it.
bool OnInvisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // A substring match, so a list such as "x11,dummy" counts as asking for dummy.
  return asked == nullptr || std::strstr(asked, driver) == nullptr;
}

}  // namespace

// Defined here because the unique_ptr members need the complete engine types, which the header
// only declares.
Devices::Devices() = default;
Devices::~Devices() = default;

bool Devices::Open(const Options& options, std::string& error) {
  Engine::SdlRenderDevice::Options renderOptions;
  if (options.headless) {
    if (!options.screenshot) return true;
    renderOptions.width = Engine::Screen::width();
    renderOptions.height = Engine::Screen::height();
  } else {
    renderOptions.windowed = true;
  }
  render_ = Engine::SdlRenderDevice::Create(renderOptions, error);
  if (!render_) return false;
  if (renderOptions.windowed && OnInvisibleDriver()) {
    // Dropped so that render() is null again after the failure.
    render_.reset();
    error = Engine::SdlRenderDevice::NoDisplayMessage("no display was found");
    return false;
  }
  if (!options.headless) {
    // The pump gets a raw pointer; events_ is declared after render_ and so is destroyed before
    // it.
    events_ = std::make_unique<Engine::SdlEventPump>(render_.get());
    audio_ = std::make_shared<Engine::SdlAudioDevice>();
  }
  return true;
}

bool Devices::SaveScreenshot(const std::string& path) { return render_ && render_->SavePng(path); }

}  // namespace App
