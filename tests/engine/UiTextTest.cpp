#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/render/FixedAdvanceTextRenderer.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayoutService.h"

namespace {

using Engine::Text;

std::vector<int> Starts(const Text& text) {
  std::vector<int> starts;
  for (const Engine::TextLine& line : text.lines()) starts.push_back(line.startCharIdx);
  return starts;
}

// Headless layout: each character advances half the font size, lines are 1.2 sizes apart.
class UiText : public UiTesting::UiTest {
 protected:
  Text* MakeText(const std::string& content, Engine::Vector2 size) {
    Text* text = MakeRect("Label", MakeCanvas("C")->transform(), {0, 0}, size)->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);  // 10 per character, 24 per line
    text->SetText(content);
    return text;
  }
};

TEST_F(UiText, WrapsAtSpacesAndReportsLineStarts) {
  Text* text = MakeText("hello world again", {100, 200});
  EXPECT_EQ(Starts(*text), (std::vector<int>{0, 6, 12}));
  EXPECT_FLOAT_EQ(text->preferredWidth(), 170.0f);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 72.0f);

  text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  EXPECT_EQ(Starts(*text), (std::vector<int>{0}));
}

TEST_F(UiText, TruncatesLinesBelowTheRect) {
  Text* text = MakeText("hello world again", {100, 50});
  EXPECT_EQ(text->lineCount(), 2);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 72.0f);
  text->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
  EXPECT_EQ(text->lineCount(), 3);
}

TEST_F(UiText, ABoxLowerThanOneLineShowsNothingAndSaysSo) {
  Text* text = MakeText("hello", {100, 20});
  EXPECT_EQ(text->lineCount(), 0);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Text on 'Label' is hidden"), 1);
  logs->Clear();
  Text* empty = MakeText("", {100, 20});
  EXPECT_EQ(empty->lineCount(), 0);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning), 0) << "an empty text hides nothing";
}

TEST_F(UiText, RichTextTagsCountInLineStartsButNotInLayout) {
  Text* text = MakeText("<b>hello</b> <color=#ff0000>world</color> again", {100, 200});
  EXPECT_EQ(text->displayText(), "hello world again");
  // "world" starts at index 28 of the marked-up text, "again" at 42.
  EXPECT_EQ(Starts(*text), (std::vector<int>{0, 28, 42}));
  text->SetSupportRichText(false);
  EXPECT_EQ(text->displayText(), text->text());
  EXPECT_GT(text->lineCount(), 3);
}

TEST_F(UiText, BestFitPicksTheLargestSizeThatFits) {
  Text* text = MakeText("abcdefghij", {100, 30});
  text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(8);
  text->SetResizeTextMaxSize(40);
  EXPECT_EQ(text->layoutFontSize(), 20);  // 10 characters of 10 fill the 100 width
  text->SetText("abcde");
  EXPECT_EQ(text->layoutFontSize(), 25);  // now the 30 height limits: 25 * 1.2 = 30
}

}  // namespace

namespace {

// Drawn on a canvas scaled to half size, the label is laid out again at half
// its font size in half its rect: the same lines, at screen size.
TEST_F(UiText, ScreenLayoutKeepsTheLinesAtTheCanvasScale) {
  Engine::Text* text = MakeText("hello world again", {100, 200});
  const Engine::TextLayout& half = text->ScreenLayout(0.5f);
  EXPECT_EQ(half.fontSize, 10);
  ASSERT_EQ(half.lines.size(), text->lines().size());
  EXPECT_EQ(half.lines[1].startCharIdx, text->lines()[1].startCharIdx);
  EXPECT_FLOAT_EQ(half.preferredWidth, text->preferredWidth() * 0.5f);
  EXPECT_EQ(&text->ScreenLayout(1.0f), &text->layout());
}

// Layouts are kept while the renderer stays (a device set again every
// frame), made again when it changes, and not left on a device the run drops.
TEST_F(UiText, LayoutsLastWhileTheRendererStays) {
  using Engine::TextLayoutService;
  Engine::HeadlessRenderDevice device;
  Engine::SceneRenderer& scene = Engine::SceneRenderer::Instance();
  scene.SetDevice(&device);
  const int generation = TextLayoutService::generation();
  scene.SetDevice(&device);
  EXPECT_EQ(TextLayoutService::generation(), generation);

  Engine::FixedAdvanceTextRenderer other;
  TextLayoutService::Set(&other);
  EXPECT_NE(TextLayoutService::generation(), generation);
  scene.SetDevice(&device);
  scene.Reset();
  EXPECT_NE(&TextLayoutService::renderer(), &device.textRenderer());
}

}  // namespace
