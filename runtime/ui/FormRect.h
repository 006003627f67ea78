#pragma once

namespace Engine {
class RectTransform;
}

namespace QZ {

// Placement shared by the form bases and the group helper.
struct FormRect {
  // Anchors (0,0) to (1,1), anchored position and size delta zero: the rect
  // fills its parent.
  static void Stretch(Engine::RectTransform& rect);
  // For the notch-safe area, whose form top comes `inset` units down: raises
  // the form's background child "bgImage" (or else "BgImage") by as much, so
  // that it still reaches the screen top.
  static void RaiseBackground(Engine::RectTransform& form, float inset);
};

}  // namespace QZ
