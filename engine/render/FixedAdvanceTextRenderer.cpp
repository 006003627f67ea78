/*
 * Measures text by arithmetic alone, ignoring face, script and direction.
 */
#include "engine/render/FixedAdvanceTextRenderer.h"

#include "engine/render/Utf8.h"

namespace Engine {

int FixedAdvanceTextRenderer::PickFace(const FontSpec&, TextScript, const std::string&) { return 0; }

// Counts code points, not bytes: ten of them at size 20 measure 10 * 20 * 0.5 = 100.
float FixedAdvanceTextRenderer::MeasureRun(int, int size, std::string_view utf8, TextScript, bool) {
  return static_cast<float>(DecodeUtf8(utf8).size()) * static_cast<float>(size) * kAdvance;
}

float FixedAdvanceTextRenderer::LineHeight(int, int size) { return static_cast<float>(size) * kLineHeight; }

}  // namespace Engine
