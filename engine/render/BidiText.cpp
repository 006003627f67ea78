/*
 * Turns logical text order into display order with fribidi, in two ways. EmbeddingLevels only
 * reports the level of each code point and leaves the reordering to its caller, while ToVisual
 * decodes UTF-8, reorders line by line and encodes the result again. Both return early for Visual,
 * which means the text is already in display order. If fribidi fails, the text stays in its
 * logical order.
 */
#include "engine/render/BidiText.h"

#include <fribidi.h>

#include "engine/render/Utf8.h"

namespace Engine {

namespace {

FriBidiParType BaseDirection(TextDirection direction) {
  switch (direction) {
    case TextDirection::LeftToRight: return FRIBIDI_PAR_LTR;
    case TextDirection::RightToLeft: return FRIBIDI_PAR_RTL;
    // A neutral base lets fribidi take the direction from the first strong character of the text.
    default: return FRIBIDI_PAR_ON;
  }
}

std::vector<FriBidiChar> ToFriBidi(const std::vector<char32_t>& text) {
  return std::vector<FriBidiChar>(text.begin(), text.end());
}

void AppendVisualLine(std::string& out, const std::vector<char32_t>& line, TextDirection direction) {
  if (line.empty()) return;
  std::vector<FriBidiChar> logical = ToFriBidi(line);
  std::vector<FriBidiChar> visual(logical.size());
  // fribidi writes the direction it resolved back through this pointer, so it gets a local copy.
  FriBidiParType base = BaseDirection(direction);
  const auto length = static_cast<FriBidiStrIndex>(logical.size());
  if (fribidi_log2vis(logical.data(), length, &base, visual.data(), nullptr, nullptr, nullptr) == 0) {
    visual = logical;
  }
  for (FriBidiChar c : visual) AppendUtf8(out, c);
}

}  // namespace

std::vector<uint8_t> BidiText::EmbeddingLevels(const std::vector<char32_t>& paragraph, TextDirection direction) {
  std::vector<uint8_t> levels(paragraph.size(), 0);
  if (direction == TextDirection::Visual || paragraph.empty()) return levels;
  const std::vector<FriBidiChar> text = ToFriBidi(paragraph);
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> resolved(text.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  // Bracket types are derived from the character types, so the call above has to come first.
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  FriBidiParType base = BaseDirection(direction);
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, resolved.data()) == 0) {
    return levels;
  }
  for (size_t i = 0; i < resolved.size(); ++i) levels[i] = static_cast<uint8_t>(resolved[i]);
  return levels;
}

std::string BidiText::ToVisual(std::string_view utf8, TextDirection direction) {
  if (direction == TextDirection::Visual) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  std::vector<char32_t> line;
  for (const CodePoint& cp : DecodeUtf8(utf8)) {
    // Each line is reordered alone, so no character crosses a line break; with an automatic
    // direction each line also finds its own.
    if (cp.value == '\n') {
      AppendVisualLine(out, line, direction);
      out += '\n';
      line.clear();
    } else {
      line.push_back(cp.value);
    }
  }
  // The last line has no newline to flush it; after a closing newline it is empty and adds
  // nothing.
  AppendVisualLine(out, line, direction);
  return out;
}

}  // namespace Engine
