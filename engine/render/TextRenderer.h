#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/render/TextScript.h"
#include "engine/render/TextSettings.h"

namespace Engine {

// Lays text out into lines and glyph runs: paragraphs at line breaks,
// bidirectional reordering, one run per stretch of one script and direction,
// greedy wrapping at spaces (a word wider than the box breaks between
// characters), line spacing and alignment in the box. Fonts and their
// measures come from the concrete renderer.
class TextRenderer {
 public:
  virtual ~TextRenderer() = default;

  TextLayout Layout(std::string_view text, const TextSettings& settings);

  // The font that draws characters of `script` for `font`; -1 when there is none.
  virtual int PickFace(const FontSpec& font, TextScript script, const std::string& language) = 0;
  // Width in pixels of a run of text in one face, shaped in the given direction.
  virtual float MeasureRun(int face, int size, std::string_view utf8, TextScript script, bool rightToLeft) = 0;
  // Distance in pixels from one line to the next at line spacing 1.
  virtual float LineHeight(int face, int size) = 0;

 private:
  class LayoutPass;
};

}  // namespace Engine
