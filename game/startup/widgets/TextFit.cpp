/*
 * Moves punctuation off the start of wrapped lines by inserting line breaks into the label's own
 * text, one per round, and reading the new layout after each.
 */
#include "game/startup/widgets/TextFit.h"

#include <vector>

#include "engine/render/Utf8.h"

namespace QZ::Main {

bool TextFit::IsMark(char32_t c) {
  switch (c) {
    case U'！': case U'？': case U'，': case U'。': case U'《': case U'》': case U'（': case U'）':
    case U'(': case U')': case U'：': case U'“': case U'‘': case U'、': case U'；': case U'+':
    case U'-': case U'·': case U'#': case U'￥': case U'”': case U'【': case U'】': case U'—':
    case U'/':
      return true;
    default:
      return false;
  }
}

void TextFit::LateUpdate() {
  Text::LateUpdate();
  // fitted_ holds the text with its inserted breaks, so the fit's own change doesn't start
  // another.
  if (text() != fitted_) Fit();
}

void TextFit::Fit() {
  std::vector<char32_t> chars;
  for (const Engine::CodePoint& cp : Engine::DecodeUtf8(text())) chars.push_back(cp.value);
  // Every break moves at least one character down a line, so the text
  // settles within as many rounds as it has characters.
  for (size_t round = 0; round <= chars.size(); ++round) {
    const std::vector<Engine::TextLine>& lines = this->lines();
    int breakAt = -1;
    for (size_t l = 1; l < lines.size() && breakAt < 0; ++l) {
      const int start = lines[l].startCharIdx;
      const int previousStart = lines[l - 1].startCharIdx;
      if (start <= 0 || start >= static_cast<int>(chars.size()) || !IsMark(chars[start])) continue;
      if (chars[start - 1] == '\n') continue;  // the text's own break
      // For "abcd" wrapped before "，ef", at is 3 and the text becomes "abc", then "d，ef". For
      // "ab！" before "？c", it steps back over "！" to 1, giving "a", then "b！？c".
      int at = start - 1;
      while (at > previousStart && IsMark(chars[at])) --at;
      if (at > previousStart) breakAt = at;
    }
    if (breakAt < 0) break;
    chars.insert(chars.begin() + breakAt, U'\n');
    std::string text;
    for (char32_t c : chars) Engine::AppendUtf8(text, c);
    SetText(std::move(text));
  }
  fitted_ = this->text();
}

}  // namespace QZ::Main
