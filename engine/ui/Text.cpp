/*
 * Lays out a label's text and caches the results. layout() compares the present text, settings and
 * renderer generation with those of the cached layout and calls Build only on a difference, so
 * setters need not invalidate anything. ScreenLayout keeps a second layout for one scale; it calls
 * layout() first because a rebuild there drops the scaled one. Build strips tags, picks a size,
 * lays out, truncates and then maps line starts back to the source text. A returned reference
 * shows new contents after the next rebuild.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayoutService.h"

namespace Engine {

namespace {

// A field added to TextSettings and filled by SettingsFor must be compared here too, or changing
// it leaves the old layout in use.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
  return a.font == b.font && a.extents == b.extents && a.wrap == b.wrap && a.alignment == b.alignment &&
         a.lineSpacing == b.lineSpacing && a.direction == b.direction && a.language == b.language;
}

// Wrapped text is held to the box by height alone; unwrapped text must fit in width too.
bool Fits(const TextLayout& layout, Vector2 extents, bool wrap) {
  constexpr float kSlack = 1e-3f;  // sizes that fit exactly, give or take rounding
  return layout.preferredHeight <= extents.y + kSlack && (wrap || layout.preferredWidth <= extents.x + kSlack);
}

}  // namespace

Font* Text::font() const { return font_.get(); }

void Text::SetFont(Font* font) { font_ = font; }

TextSettings Text::SettingsFor(int size, Vector2 extents) const {
  TextSettings s;
  // The file path is preferred to the family name; with no font the family keeps its default.
  if (const Font* f = font()) s.font.family = f->filePath().empty() ? f->familyName() : f->filePath();
  s.font.size = size;
  s.extents = extents;
  s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  s.alignment = alignment_;
  s.lineSpacing = lineSpacing_;
  s.direction = direction_;
  s.language = language_;
  return s;
}

std::string Text::displayText() const { return richText_ ? StripRichText(text_).text : text_; }

const TextLayout& Text::layout() const {
  const RectTransform* rt = rectTransform();
  const Vector2 extents = rt ? rt->rect().size() : Vector2{};
  const TextSettings settings = SettingsFor(fontSize_, extents);
  const bool truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
  Cache& c = cache_;
  if (!c.valid || c.text != text_ || !SameSettings(c.settings, settings) ||
      c.generation != TextLayoutService::generation() || c.truncate != truncate || c.bestFit != bestFit_ ||
      c.bestFitMin != bestFitMin_ || c.bestFitMax != bestFitMax_ || c.richText != richText_) {
    c.layout = Build();
    screen_.valid = false;
    c.text = text_;
    c.settings = settings;
    c.generation = TextLayoutService::generation();
    c.truncate = truncate;
    c.bestFit = bestFit_;
    c.bestFitMin = bestFitMin_;
    c.bestFitMax = bestFitMax_;
    c.richText = richText_;
    c.valid = true;
  }
  return c.layout;
}

const TextLayout& Text::ScreenLayout(float scale) const {
  const TextLayout& base = layout();
  // Written as !(scale > 0) so that NaN falls back to the base layout along with zero and negative
  // scales.
  if (std::abs(scale - 1.0f) < 1e-4f || !(scale > 0.0f)) return base;
  if (!screen_.valid || screen_.scale != scale) {
    screen_.layout = Build(scale);
    screen_.scale = scale;
    screen_.valid = true;
  }
  return screen_.layout;
}

TextLayout Text::Build(float scale) const {
  TextRenderer& renderer = TextLayoutService::renderer();
  const RectTransform* rt = rectTransform();
  const Vector2 extents = rt ? rt->rect().size() * scale : Vector2{};
  // Font sizes are whole and at least 1: 14 at scale 1.5 becomes 21.
  const auto scaled = [scale](int size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
  PlainText plain;
  if (richText_) {
    plain = StripRichText(text_);
  } else {
    plain.text = text_;
  }
  const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;

  int size = scaled(fontSize_);
  if (bestFit_ && bestFitMax_ >= bestFitMin_ && bestFitMin_ > 0) {
    // The largest size that fits, by bisection; the minimum when none does.
    int lo = scaled(bestFitMin_), hi = std::max(lo, scaled(bestFitMax_));
    while (lo < hi) {
      // Rounds up so that lo = mid makes progress: with 10 and 11 left, mid is 11, whereas
      // rounding down would give 10 and loop forever if it fits.
      const int mid = (lo + hi + 1) / 2;
      if (Fits(renderer.Layout(plain.text, SettingsFor(mid, extents)), extents, wrap)) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    size = lo;
  }
  const TextSettings settings = SettingsFor(size, extents);
  TextLayout layout = renderer.Layout(plain.text, settings);

  if (verticalOverflow_ == VerticalWrapMode::Truncate && !layout.lines.empty() &&
      layout.preferredHeight > extents.y) {
    // Keep the lines that fit in the rect's height and lay those out again,
    // so they are aligned as a block of their own.
    const float firstTop = layout.lines.front().top;
    size_t keep = 0;
    while (keep < layout.lines.size() &&
           layout.lines[keep].top + layout.lines[keep].height - firstTop <= extents.y + 1e-3f) {
      ++keep;
    }
    if (keep == 0) {
      // Nothing is shown, as a truncating box lower than one line must; say
      // so, since the usual cause is a template whose box is too low.
      if (scale == 1.0f && extents.y > 0.0f && !plain.text.empty() && gameObject() != nullptr) {
        Debug::LogWarning("Text on '" + gameObject()->name() + "' is hidden: its box is " + std::to_string(extents.y) +
                          " high, one line needs " + std::to_string(layout.lines.front().height));
      }
      layout.lines.clear();
      layout.runs.clear();
    } else if (keep < layout.lines.size()) {
      const int cut = layout.lines[keep].startByte;
      // The preferred sizes go on describing the whole text, not the part kept.
      const float preferredWidth = layout.preferredWidth;
      const float preferredHeight = layout.preferredHeight;
      layout = renderer.Layout(std::string_view(plain.text).substr(0, static_cast<size_t>(cut)), settings);
      layout.lines.resize(std::min(layout.lines.size(), keep));
      layout.preferredWidth = preferredWidth;
      layout.preferredHeight = preferredHeight;
    }
  }
  if (richText_) {
    // The first line starts the text, tags before its first character included.
    for (TextLine& line : layout.lines) {
      // Maps an index in the stripped text to one in the source: with a single three-character tag
      // ahead, 3 becomes 6. Indices outside the map stay as they are.
      if (line.startCharIdx >= 0 && line.startCharIdx < static_cast<int>(plain.sourceIndex.size())) {
        line.startCharIdx = plain.sourceIndex[static_cast<size_t>(line.startCharIdx)];
      }
    }
    if (!layout.lines.empty()) layout.lines.front().startCharIdx = 0;
  }
  // The size after scaling and best fit, which may differ from fontSize_.
  layout.fontSize = size;
  return layout;
}

float Text::preferredWidth() const {
  // Runs a fresh layout on each call, at fontSize_ whatever best fit chose.
  return TextLayoutService::renderer().Layout(displayText(), SettingsFor(fontSize_, {0.0f, 0.0f})).preferredWidth;
}

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  const Vector2 extents = rt ? rt->rect().size() : Vector2{};
  return TextLayoutService::renderer().Layout(displayText(), SettingsFor(fontSize_, extents)).preferredHeight;
}

}  // namespace Engine
