#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {

enum class InputEventType {
  PointerDown,
  PointerUp,
  PointerMove,
  Scroll,          // delta: wheel steps, y up
  TextInput,       // text: UTF-8 typed into the focused field
  KeyDown,         // key
  WindowResized,   // width, height: the new size of the frame in pixels
  FocusChanged,    // state: the application has focus
  PauseChanged,    // state: the application is paused (minimised, sent to the background)
  QuitRequested,   // the window was closed
};

// Keys that editing and navigation need; Escape is also the phone's back button.
enum class Key { None, Backspace, Delete, Return, Escape, Tab, Left, Right, Up, Down, Home, End };

// One event from the window system, in engine terms. Positions are in frame
// pixels with (0,0) at the bottom-left corner and y up, the engine's screen space.
struct InputEvent {
  // Pointer ids as the event system uses them: the mouse buttons are -1
  // (left), -2 (right), -3 (middle); touches are their finger index from 0.
  static constexpr int kLeftMouse = -1;
  static constexpr int kRightMouse = -2;
  static constexpr int kMiddleMouse = -3;

  InputEventType type = InputEventType::PointerMove;
  int pointerId = kLeftMouse;
  Vector2 position;
  Vector2 delta;
  std::string text;
  Key key = Key::None;
  bool state = false;
  int width = 0;
  int height = 0;

  static InputEvent Pointer(InputEventType type, int pointerId, Vector2 position) {
    InputEvent e;
    e.type = type;
    e.pointerId = pointerId;
    e.position = position;
    return e;
  }
};

}  // namespace Engine
