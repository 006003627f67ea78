#pragma once

#include <memory>

namespace Engine {
class AudioDevice;
}

namespace App {

// Plugs the program's audio device into the framework's sound component.
// The component is made by the game's start-up (and made again after a
// restart), so Update looks for it every frame and hands the device over to
// each new one; a component that already plays on it is left alone.
class AudioHookup {
 public:
  explicit AudioHookup(std::shared_ptr<Engine::AudioDevice> device) : device_(std::move(device)) {}

  void Update();

 private:
  std::shared_ptr<Engine::AudioDevice> device_;
};

}  // namespace App
