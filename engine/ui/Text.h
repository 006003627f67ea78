#pragma once

#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextSettings.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A label laid out in its rect by the text layout service: wrapped or not,
// truncated to the rect's height or not, aligned on one of nine anchors,
// with right-to-left paragraphs reordered. Rich-text tags are taken out
// before layout (they do not change the look here); line start indices
// count code points of the text as set, tags included.
class Text : public Graphic {
 public:
  ENGINE_COMPONENT_KIND(Text, Graphic)
  ENGINE_CLONEABLE(Text)
  Text() = default;

  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Font* font() const;
  void SetFont(Font* font);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool value) { richText_ = value; }
  // Best fit: the largest size from min to max whose text fits the rect.
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool value) { bestFit_ = value; }
  int resizeTextMinSize() const { return bestFitMin_; }
  void SetResizeTextMinSize(int size) { bestFitMin_ = size; }
  int resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMaxSize(int size) { bestFitMax_ = size; }
  TextDirection direction() const { return direction_; }
  void SetDirection(TextDirection direction) { direction_ = direction; }
  // Language hint for the font choice ("ur" picks the Urdu font).
  const std::string& language() const { return language_; }
  void SetLanguage(std::string language) { language_ = std::move(language); }

  // The layout for the current text, settings and rect.
  const TextLayout& layout() const;
  const std::vector<TextLine>& lines() const { return layout().lines; }
  int lineCount() const { return static_cast<int>(lines().size()); }
  // The layout for drawing at `scale` screen pixels per unit (the canvas
  // scale): the same text laid out at the scaled size in the scaled rect,
  // so that glyphs are drawn sharp at their screen size. layout() at 1.
  const TextLayout& ScreenLayout(float scale) const;
  // The font size used (best fit may choose another).
  int layoutFontSize() const { return layout().fontSize; }
  // Width of the widest line unwrapped; height of all lines wrapped to the rect.
  float preferredWidth() const;
  float preferredHeight() const;
  // The text without its rich-text tags (the text itself without rich text).
  std::string displayText() const;

  // Text is drawn by the renderer from layout(), not as triangles.
  void PopulateMesh(UIMesh&) const override {}

 protected:
  Text(const Text&) = default;

 private:
  TextSettings SettingsFor(int size, Vector2 extents) const;
  TextLayout Build(float scale = 1.0f) const;

  std::string text_;
  Ref<Font> font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1.0f;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool richText_ = true;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  TextDirection direction_ = TextDirection::Auto;
  std::string language_;

  struct Cache {
    bool valid = false;
    std::string text;
    TextSettings settings;
    int generation = -1;
    bool truncate = false;
    bool bestFit = false;
    int bestFitMin = 0;
    int bestFitMax = 0;
    bool richText = false;
    TextLayout layout;
  };
  mutable Cache cache_;
  struct ScreenCache {
    bool valid = false;
    float scale = 1.0f;
    TextLayout layout;
  };
  mutable ScreenCache screen_;
};

}  // namespace Engine
