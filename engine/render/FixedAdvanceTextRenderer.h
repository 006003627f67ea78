#pragma once

#include "engine/render/TextRenderer.h"

namespace Engine {

// Text measures without fonts: every code point advances half the font size
// and lines are 1.2 font sizes apart. Layout, wrapping and reordering work as
// with real fonts, so logic that reads lines and preferred sizes runs headless.
class FixedAdvanceTextRenderer final : public TextRenderer {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kLineHeight = 1.2f;

  int PickFace(const FontSpec& font, TextScript script, const std::string& language) override;
  float MeasureRun(int face, int size, std::string_view utf8, TextScript script, bool rightToLeft) override;
  float LineHeight(int face, int size) override;
};

}  // namespace Engine
