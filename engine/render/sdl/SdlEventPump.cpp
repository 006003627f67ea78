/*
 * Drains the SDL event queue and translates each event into an engine input event. Pump reads the
 * window-to-frame mapping once and passes it to Handle, which converts positions, pushes the
 * result to InputEvents and, for resize, focus, pause and quit, also updates Screen or Application
 * before the optional callback runs. Touches carry small slot numbers that FingerSlot hands out
 * and takes back, so the finger map must see both the down and the up of a touch.
 */
#include "engine/render/sdl/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/SafeInvoke.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/sdl/SdlRenderDevice.h"

namespace Engine {

namespace {

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return Key::None;
  }
}

int MousePointerId(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return InputEvent::kLeftMouse;
    case SDL_BUTTON_RIGHT: return InputEvent::kRightMouse;
    case SDL_BUTTON_MIDDLE: return InputEvent::kMiddleMouse;
    // Other buttons, such as the side buttons, give 0, which Handle takes as "ignore this event".
    default: return 0;
  }
}

// Queues a focus, pause or quit event and tells the application's callback.
template <class Callback, class... Args>
void Notify(InputEventType type, bool state, const Callback& callback, Args... args) {
  InputEvent e;
  e.type = type;
  e.state = state;
  // The event is queued before the callback runs, so whatever the callback pushes itself comes
  // after it. An unset callback is skipped.
  InputEvents::Push(e);
  if (callback) SafeInvoke([&] { callback(args...); });
}

}  // namespace

SdlEventPump::SdlEventPump(SdlRenderDevice* device, Callbacks callbacks)
    : device_(device), callbacks_(std::move(callbacks)) {}

// Scales by frame size over window size and flips y. In an 800x600 window with a 1600x1200 frame,
// (100, 50) becomes (200, 1200 - 100) = (200, 1100). A window size of zero or less is divided as
// 1.
Vector2 SdlEventPump::ToFramePoint(float x, float y, const Mapping& m) {
  const float sx = static_cast<float>(m.frameWidth) / static_cast<float>(m.windowWidth > 0 ? m.windowWidth : 1);
  const float sy = static_cast<float>(m.frameHeight) / static_cast<float>(m.windowHeight > 0 ? m.windowHeight : 1);
  return {x * sx, static_cast<float>(m.frameHeight) - y * sy};
}

void SdlEventPump::SetTextInputActive(bool active) {
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

SdlEventPump::Mapping SdlEventPump::CurrentMapping() const {
  Mapping m;
  // Without a device the mapping keeps its 1x1 defaults, which leave the scale at 1.
  if (device_ == nullptr) return m;
  device_->WindowSize(m.windowWidth, m.windowHeight);
  device_->OutputSize(m.frameWidth, m.frameHeight);
  return m;
}

int SdlEventPump::Pump() {
  const Mapping mapping = CurrentMapping();
  int handled = 0;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    Handle(event, mapping);
    ++handled;
  }
  return handled;
}

// Maps SDL's finger id to the lowest number no other finger holds. Fingers A and B get 0 and 1;
// when A lifts, 0 is free again and a new finger C gets it, while B keeps 1.
int SdlEventPump::FingerSlot(int64_t fingerId, bool release) {
  auto it = fingers_.find(fingerId);
  if (it == fingers_.end()) {
    int slot = 0;
    const auto taken = [&](int s) {
      for (const auto& [id, used] : fingers_) {
        if (used == s) return true;
      }
      return false;
    };
    while (taken(slot)) ++slot;
    it = fingers_.emplace(fingerId, slot).first;
  }
  const int slot = it->second;
  // The slot was copied out first, so the release still reports the number its press had.
  if (release) fingers_.erase(it);
  return slot;
}

void SdlEventPump::Handle(const SDL_Event& event, const Mapping& mapping) {
  const auto frameSize = [&](float x, float y) { return ToFramePoint(x, y, mapping); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int id = MousePointerId(event.button.button);
      if (event.button.which == SDL_TOUCH_MOUSEID || id == 0) return;
      const auto type = event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
      InputEvents::Push(InputEvent::Pointer(type, id, frameSize(static_cast<float>(event.button.x),
                                                                static_cast<float>(event.button.y))));
      return;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      InputEvent e = InputEvent::Pointer(InputEventType::PointerMove, InputEvent::kLeftMouse,
                                         frameSize(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      // The previous point goes through the same mapping, so the delta is in frame pixels with y
      // up. At scale 2, a move of 5 window units down gives a delta y of -10.
      const Vector2 before = frameSize(static_cast<float>(event.motion.x - event.motion.xrel),
                                       static_cast<float>(event.motion.y - event.motion.yrel));
      e.delta = e.position - before;
      InputEvents::Push(e);
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      InputEvent e = InputEvent::Pointer(InputEventType::Scroll, InputEvent::kLeftMouse,
                                         frameSize(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)));
      // The wheel amounts stay in SDL's own scroll units; only the pointer position is mapped to
      // the frame.
      e.delta = {event.wheel.preciseX, event.wheel.preciseY};
      InputEvents::Push(e);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const auto type = event.type == SDL_FINGERDOWN ? InputEventType::PointerDown
                        : event.type == SDL_FINGERUP ? InputEventType::PointerUp
                                                     : InputEventType::PointerMove;
      // An up event frees the slot; down and motion events keep it, and take one if the finger is
      // not known yet.
      const int slot = FingerSlot(event.tfinger.fingerId, type == InputEventType::PointerUp);
      const float w = static_cast<float>(mapping.frameWidth);
      const float h = static_cast<float>(mapping.frameHeight);
      // SDL gives touch positions as fractions of the window, so the frame size alone scales them:
      // y 0.25 in a frame 1200 high becomes 900 from the bottom.
      InputEvent e = InputEvent::Pointer(type, slot, {event.tfinger.x * w, (1.0f - event.tfinger.y) * h});
      e.delta = {event.tfinger.dx * w, -event.tfinger.dy * h};
      InputEvents::Push(e);
      return;
    }
    case SDL_TEXTINPUT: {
      InputEvent e;
      e.type = InputEventType::TextInput;
      e.text = event.text.text;
      InputEvents::Push(e);
      return;
    }
    case SDL_KEYDOWN: {
      const Key key = KeyOf(event.key.keysym.sym);
      // Keys outside KeyOf's table are dropped here; typed characters arrive through SDL_TEXTINPUT
      // instead. Held keys are not filtered, so SDL's repeats push further KeyDown events.
      if (key == Key::None) return;
      InputEvent e;
      e.type = InputEventType::KeyDown;
      e.key = key;
      InputEvents::Push(e);
      return;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          InputEvent e;
          e.type = InputEventType::WindowResized;
          e.width = event.window.data1;
          e.height = event.window.data2;
          // SDL reports the size in window units, which differ from pixels on high-DPI displays,
          // so the device's output size replaces it. Without a device SDL's numbers stand.
          if (device_) device_->OutputSize(e.width, e.height);
          Screen::SetSize(e.width, e.height);
          InputEvents::Push(e);
          if (callbacks_.onResize) SafeInvoke([&] { callbacks_.onResize(e.width, e.height); });
          return;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
          const bool focus = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          Application::NotifyFocus(focus);
          Notify(InputEventType::FocusChanged, focus, callbacks_.onFocus, focus);
          return;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED: {
          // Minimising counts as a pause and restoring as its end, reported the same way as the
          // mobile background and foreground events below.
          const bool paused = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
          Application::NotifyPause(paused);
          Notify(InputEventType::PauseChanged, paused, callbacks_.onPause, paused);
          return;
        }
        default: return;
      }
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND: {
      const bool paused = event.type == SDL_APP_WILLENTERBACKGROUND;
      Application::NotifyPause(paused);
      Notify(InputEventType::PauseChanged, paused, callbacks_.onPause, paused);
      return;
    }
    case SDL_QUIT:
      Application::Quit();
      // This only announces the request, after Application::Quit has been called; the pump goes on
      // with the remaining events.
      Notify(InputEventType::QuitRequested, true, callbacks_.onQuit);
      return;
    default: return;
  }
}

}  // namespace Engine
