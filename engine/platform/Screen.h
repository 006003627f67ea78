#pragma once

#include "engine/math/Rect.h"

namespace Engine {

// The screen the game draws on, in pixels, as the backend reports it. The
// headless default is the portrait reference canvas, 1080 x 1920.
class Screen {
 public:
  static int width();
  static int height();
  // The part of the screen clear of notches and rounded corners; the whole
  // screen unless the backend says otherwise.
  static Rect safeArea();
  static float dpi();

  // Sets the size; the safe area becomes the whole screen.
  static void SetSize(int width, int height);
  static void SetSafeArea(const Rect& area);
  static void SetDpi(float dpi);
  static void Reset();
};

}  // namespace Engine
