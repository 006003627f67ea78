/*
 * Keeps one process-wide record of the screen's size, safe area and dpi behind static accessors.
 * SetSize overwrites the safe area, so a caller with its own safe area sets it after the size.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace Engine {

namespace {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
  float dpi = 96.0f;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
Rect Screen::safeArea() { return State().safeArea; }
float Screen::dpi() { return State().dpi; }

void Screen::SetSize(int width, int height) {
  ScreenState& s = State();
  // Neither side can become 0 or negative: SetSize(0, 600) stores 1 x 600.
  s.width = std::max(width, 1);
  s.height = std::max(height, 1);
  s.safeArea = Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Engine
