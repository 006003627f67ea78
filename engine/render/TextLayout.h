#pragma once

#include <string>
#include <vector>

#include "engine/render/TextScript.h"
#include "engine/render/TextSettings.h"

namespace Engine {

// Positions in a layout are measured from the top-left corner of the text
// box: x to the right, top downwards.

struct TextLine {
  int startCharIdx = 0;  // index of the line's first code point in the source text
  int startByte = 0;     // index of the line's first byte in the source text
  int byteLength = 0;    // bytes of the line, trailing spaces and line break excluded
  float x = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// A stretch of one line drawn with one font in one direction. The text stays
// in logical order; the renderer shapes right-to-left runs from right to left.
struct GlyphRun {
  std::string text;
  int startByte = 0;
  int line = 0;
  int face = -1;  // renderer-defined font of the run
  TextScript script = TextScript::Common;
  bool rightToLeft = false;
  float x = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

struct TextLayout {
  std::vector<TextLine> lines;
  std::vector<GlyphRun> runs;  // in display order, left to right, line by line
  float preferredWidth = 0.0f;   // width of the widest line without wrapping
  float preferredHeight = 0.0f;  // height of all lines as wrapped to the box
  int fontSize = 0;
};

}  // namespace Engine
