#include "game/startup/localization/ArabicFixer.h"

#include <vector>

#include "engine/render/BidiText.h"
#include "engine/render/Utf8.h"

namespace QZ::Main {

namespace {

// The marks drawn above or below a letter (fathatan to the last mark of
// that block, and the superscript alef).
bool IsTashkeel(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

constexpr char32_t kEasternDigitZero = 0x0660;
// What the shaper leaves where two letters became one ligature (lam-alef).
constexpr char32_t kLigatureFill = 0xFEFF;
// Placeholders stand in the reordering as one private-use character each:
// a strong left-to-right character that keeps its place as a whole.
constexpr char32_t kPlaceholderBase = 0xE000;
constexpr char32_t kPlaceholderLast = 0xF8FF;

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// The length of the composite-format placeholder ("{0}", "{12:D2}") that
// starts at `at`, or 0.
size_t PlaceholderLength(const std::vector<char32_t>& text, size_t at) {
  if (text[at] != '{' || at + 2 >= text.size() || !IsDigit(text[at + 1])) return 0;
  size_t i = at + 1;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i < text.size() && (text[i] == ':' || text[i] == ',')) {
    while (i < text.size() && text[i] != '}' && text[i] != '{' && text[i] != '\n') ++i;
  }
  return i < text.size() && text[i] == '}' ? i - at + 1 : 0;
}

}  // namespace

std::string ArabicFixer::Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
  std::vector<char32_t> logical;
  for (const Engine::CodePoint& cp : Engine::DecodeUtf8(text)) {
    if (showTashkeel || !IsTashkeel(cp.value)) logical.push_back(cp.value);
  }

  std::string marked;
  std::vector<std::string> placeholders;
  for (size_t i = 0; i < logical.size();) {
    const size_t length = PlaceholderLength(logical, i);
    if (length > 0 && kPlaceholderBase + placeholders.size() <= kPlaceholderLast) {
      std::string placeholder;
      for (size_t k = i; k < i + length; ++k) Engine::AppendUtf8(placeholder, logical[k]);
      Engine::AppendUtf8(marked, kPlaceholderBase + static_cast<char32_t>(placeholders.size()));
      placeholders.push_back(std::move(placeholder));
      i += length;
    } else {
      Engine::AppendUtf8(marked, logical[i++]);
    }
  }

  std::string out;
  out.reserve(text.size() + 8);
  for (const Engine::CodePoint& cp :
       Engine::DecodeUtf8(Engine::BidiText::ToVisual(marked, Engine::TextDirection::RightToLeft))) {
    const char32_t c = cp.value;
    if (c == kLigatureFill) continue;
    if (c >= kPlaceholderBase && c < kPlaceholderBase + placeholders.size()) {
      out += placeholders[c - kPlaceholderBase];
    } else if (useHinduNumbers && IsDigit(c)) {
      Engine::AppendUtf8(out, kEasternDigitZero + (c - '0'));
    } else {
      Engine::AppendUtf8(out, c);
    }
  }
  return out;
}

}  // namespace QZ::Main
