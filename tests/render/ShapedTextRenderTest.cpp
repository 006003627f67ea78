/*
 * Checks that text prepared by ArabicFixer is drawn correctly by the SDL text renderer when laid
 * out with the Visual direction. A text is laid out, drawn into an offscreen frame and reduced to
 * a map of lit pixels, and two such maps are compared by their overlap. Glyph coverage is checked
 * separately by opening the chosen font file with SDL_ttf. Everything depends on the Noto Naskh
 * Arabic font and is skipped without it.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Utf8.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "game/startup/localization/ArabicFixer.h"
#include "support/EngineTest.h"
#include "support/ScopedEnv.h"

namespace {

using Engine::Color;
using Engine::TextDirection;

bool HasNaskh() { return std::filesystem::exists("/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf"); }

// The lit pixels of one drawing.
struct Ink {
  // One entry per pixel, row by row from y 0, so pixel (x, y) is entry y * width + x; count is the
  // number of true entries.
  std::vector<bool> lit;
  int count = 0;
};

// Pixels lit in both drawings over pixels lit in either: 1 for the same picture.
double Overlap(const Ink& a, const Ink& b) {
  // With 3 lit pixels in each drawing and 2 of them shared, the result is 2 / 4 = 0.5. Two blank
  // drawings give 0, not 1, so missing text never passes for a match.
  int both = 0, either = 0;
  for (size_t i = 0; i < a.lit.size() && i < b.lit.size(); ++i) {
    both += a.lit[i] && b.lit[i];
    either += a.lit[i] || b.lit[i];
  }
  return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

class ShapedTextRenderTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!HasNaskh()) GTEST_SKIP() << "Noto Naskh Arabic is not installed";
    std::string error;
    device = Engine::SdlRenderDevice::Create({}, error);
    ASSERT_NE(device, nullptr) << error;
    text = static_cast<Engine::SdlTextRenderer*>(&device->textRenderer());
  }
  void TearDown() override {
    device.reset();
    EngineTest::TearDown();
  }

  Engine::TextLayout Layout(const std::string& s, TextDirection direction) {
    Engine::TextSettings settings;
    // Asks for Noto Sans although the Arabic letters are expected in Naskh, so the renderer's
    // choice of a fallback font is part of the test.
    settings.font = {"Noto Sans", 32};
    settings.direction = direction;
    return text->Layout(s, settings);
  }

  Ink Draw(const Engine::TextLayout& layout) {
    device->BeginFrame(kWidth, kHeight, Color::black());
    // The same corner and frame size for each drawing, so Overlap can compare them pixel by pixel
    // without aligning them.
    device->DrawText(layout, Engine::Rect(10, 10, layout.preferredWidth, layout.preferredHeight), Color::white());
    device->EndFrame();
    const auto pixels = device->ReadPixels();
    Ink ink;
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        const bool lit = pixels.GetPixel(x, y).r >= 128;
        ink.lit.push_back(lit);
        ink.count += lit;
      }
    }
    return ink;
  }

  // Code points of the text that the drawing face has no glyph for.
  std::string Missing(const Engine::TextLayout& layout, const std::string& s) {
    // An empty layout leads to an empty path, which cannot be opened. The "no font" text returned
    // then is not empty, so the caller's comparison fails. Only the first run's face is examined,
    // even if the text has several.
    const std::string face = layout.runs.empty() ? std::string() : text->FacePath(layout.runs[0].face);
    TTF_Font* font = TTF_OpenFont(face.c_str(), 32);
    if (font == nullptr) return "no font " + face;
    std::string missing;
    for (const Engine::CodePoint& cp : Engine::DecodeUtf8(s)) {
      if (cp.value != ' ' && !TTF_GlyphIsProvided32(font, cp.value)) missing += std::to_string(cp.value) + " ";
    }
    TTF_CloseFont(font);
    return missing;
  }

  static constexpr int kWidth = 600;
  static constexpr int kHeight = 80;
  std::unique_ptr<Engine::SdlRenderDevice> device;
  Engine::SdlTextRenderer* text = nullptr;
  // As a member it takes effect before SetUp creates the device and lasts until after TearDown.
  Testing::ScopedEnv noDisplay_{"DISPLAY", std::nullopt};
};

// The shaped texts are drawn as they stand (display order, no second
// reordering) with the Naskh face, which has every presentation form; the
// Arabic one looks like the renderer's own shaping of the logical text.
TEST_F(ShapedTextRenderTest, ShapedArabicAndUrduDrawWithoutMissingGlyphs) {
  const std::string arabic = "فشل الاتصال بالشبكة";
  const std::string urdu = "نیٹ ورک کنکشن ناکام ہو گیا";
  for (const std::string& logical : {arabic, urdu}) {
    const std::string shaped = QZ::Main::ArabicFixer::Fix(logical);
    const Engine::TextLayout layout = Layout(shaped, TextDirection::Visual);
    ASSERT_FALSE(layout.runs.empty());
    EXPECT_EQ(std::filesystem::path(text->FacePath(layout.runs[0].face)).filename(), "NotoNaskhArabic-Regular.ttf");
    EXPECT_EQ(Missing(layout, shaped), "") << logical;
    // Rules out a blank or nearly blank drawing, which the glyph check would not notice.
    EXPECT_GT(Draw(layout).count, 300) << logical;
  }

  const Ink ours = Draw(Layout(QZ::Main::ArabicFixer::Fix(arabic), TextDirection::Visual));
  // The reference picture: the renderer gets the logical text and does the joining and reordering
  // itself.
  const Ink renderers = Draw(Layout(arabic, TextDirection::RightToLeft));
  // Text already in display order goes through right-to-left reordering again. Its low overlap
  // also shows that the measure can tell wrong text from right, which gives the 0.95 above its
  // meaning.
  const Ink reorderedAgain = Draw(Layout(QZ::Main::ArabicFixer::Fix(arabic), TextDirection::RightToLeft));
  EXPECT_GT(Overlap(ours, renderers), 0.95) << "the same joined letters in the same places";
  EXPECT_LT(Overlap(reorderedAgain, renderers), 0.5) << "a second reordering would scramble it";
}

}  // namespace
