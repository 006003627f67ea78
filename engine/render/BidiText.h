#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextSettings.h"

namespace Engine {

// Bidirectional text through fribidi (the Unicode bidirectional algorithm).
class BidiText {
 public:
  // Embedding level of each code point of one paragraph: even levels run
  // left to right, odd ones right to left. Visual gives all zeros.
  static std::vector<uint8_t> EmbeddingLevels(const std::vector<char32_t>& paragraph, TextDirection direction);

  // The text in display order, line by line, with Arabic letters replaced by
  // their joined presentation forms: for drawing with a renderer that lays
  // text out strictly left to right.
  static std::string ToVisual(std::string_view utf8, TextDirection direction = TextDirection::Auto);
};

}  // namespace Engine
