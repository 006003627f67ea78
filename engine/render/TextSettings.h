#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {

// Where the lines sit inside the text box, in the original engine's order.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// How the characters of a paragraph are put in display order.
enum class TextDirection {
  Visual,       // the text is already in display order: laid out left to right as it is
  Auto,         // bidirectional reordering; the paragraph's first strong character sets its direction
  LeftToRight,  // bidirectional reordering of a left-to-right paragraph
  RightToLeft,  // bidirectional reordering of a right-to-left paragraph
};

// A font by family name ("Noto Sans", "NotoNastaliqUrdu") or by file path,
// at a size in pixels. An empty family is the renderer's default font.
struct FontSpec {
  std::string family;
  int size = 14;

  bool operator==(const FontSpec&) const = default;
};

struct TextSettings {
  FontSpec font;
  // The box the text is laid out in. Width 0: no wrapping, lines align on the widest line.
  Vector2 extents;
  bool wrap = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Multiplies the distance from one line to the next.
  float lineSpacing = 1.0f;
  TextDirection direction = TextDirection::Auto;
  // Language hint for the font choice: "ur..." draws Arabic script with the Urdu font.
  std::string language;
};

}  // namespace Engine
