#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/math/Vector2.h"

union SDL_Event;

namespace Engine {

class SdlRenderDevice;

// Turns SDL events into engine input events (engine/input/InputEvents).
// Closing the window asks the application to quit (Application::Quit);
// focus and pause changes go to Application::NotifyFocus/NotifyPause, a new
// frame size to Screen::SetSize; the optional callbacks hear of them too.
// Mouse and touch become pointer events in frame pixels with (0,0) at the
// bottom-left corner and y up; the mouse events SDL makes up from touches are
// skipped, since the touches themselves arrive as pointer events.
class SdlEventPump {
 public:
  struct Callbacks {
    std::function<void()> onQuit;
    std::function<void(bool hasFocus)> onFocus;
    std::function<void(bool paused)> onPause;
    std::function<void(int width, int height)> onResize;  // the new frame size in pixels
  };

  // How window positions map to frame pixels.
  struct Mapping {
    int windowWidth = 1;
    int windowHeight = 1;
    int frameWidth = 1;
    int frameHeight = 1;
  };

  explicit SdlEventPump(SdlRenderDevice* device = nullptr, Callbacks callbacks = {});

  // Handles every waiting SDL event. Returns how many were handled.
  int Pump();
  // Handles one event with the given mapping.
  void Handle(const SDL_Event& event, const Mapping& mapping);
  Mapping CurrentMapping() const;

  static Vector2 ToFramePoint(float windowX, float windowY, const Mapping& mapping);
  // Keyboard text goes to the focused field only while text input is on.
  static void SetTextInputActive(bool active);

 private:
  int FingerSlot(int64_t fingerId, bool release);

  SdlRenderDevice* device_;
  Callbacks callbacks_;
  std::map<int64_t, int> fingers_;
};

}  // namespace Engine
