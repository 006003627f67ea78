#pragma once

#include <memory>
#include <string>

#include "app/Options.h"

namespace Engine {
class AudioDevice;
class SdlEventPump;
class SdlRenderDevice;
}  // namespace Engine

namespace App {

// The backends of one run. A window run has the SDL window (540 x 960,
// resizable), its event pump and the SDL sound output; a headless run has
// none of them, except an offscreen render surface at the screen's size
// when a screenshot is asked for.
class Devices {
 public:
  Devices();
  ~Devices();
  Devices(const Devices&) = delete;
  Devices& operator=(const Devices&) = delete;

  // False with the message to print when the window cannot be opened (it
  // names --headless when there is no display).
  bool Open(const Options& options, std::string& error);
  // Writes the last drawn frame as a PNG file; false (logged) without one.
  bool SaveScreenshot(const std::string& path);

  Engine::SdlRenderDevice* render() const { return render_.get(); }
  const std::shared_ptr<Engine::AudioDevice>& audio() const { return audio_; }
  Engine::SdlEventPump* events() const { return events_.get(); }

 private:
  std::unique_ptr<Engine::SdlRenderDevice> render_;
  std::shared_ptr<Engine::AudioDevice> audio_;
  std::unique_ptr<Engine::SdlEventPump> events_;
};

}  // namespace App
