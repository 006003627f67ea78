/*
 * Lays out text with the SDL device's text renderer and checks which font file each run is given,
 * how the runs are ordered and placed, and what is logged. The usual path goes from Layout to the
 * runs, from a run's face to FacePath, and from there to a bare file name. The expected names are
 * Noto files, so tests skip or leave out cases when a font is not installed. The last test also
 * draws a layout and looks at the pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sdl/SdlRenderDevice.h"
#include "support/EngineTest.h"

namespace {

using Engine::Color;
using Engine::LogType;
using Engine::Rect;
using Engine::SdlRenderDevice;
using Engine::SdlTextRenderer;
using Engine::TextLayout;
using Engine::TextSettings;

constexpr const char* kNotoFolder = "/usr/share/fonts/truetype/noto";

// Only decides whether a test can run; the folder is never passed to the device, which has to find
// the fonts itself.
bool HasFont(const char* file) { return std::filesystem::exists(std::string(kNotoFolder) + "/" + file); }

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

class TextSdlTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Skipping here leaves device and text null. The test body does not run, but TearDown still
    // does, and resetting an empty pointer does nothing.
    if (!HasFont("NotoSans-Regular.ttf")) GTEST_SKIP() << "Noto fonts are not installed";
    std::string error;
    device = SdlRenderDevice::Create({}, error);
    ASSERT_NE(device, nullptr) << error;
    // The cast gives access to FacePath and is not checked at run time, so it relies on this
    // device having an SdlTextRenderer. The pointer owns nothing and must not be used once
    // TearDown has reset the device.
    text = static_cast<SdlTextRenderer*>(&device->textRenderer());
  }
  void TearDown() override {
    device.reset();
    EngineTest::TearDown();
  }

  TextLayout Layout(const std::string& s, const std::string& family = "Noto Sans", const std::string& language = {}) {
    TextSettings settings;
    settings.font = {family, 24};
    settings.language = language;
    return text->Layout(s, settings);
  }

  // Looks at the first run only, so for mixed text it tells which font the leftmost part uses. A
  // layout without runs gives an empty name, which fails the comparison instead of reading past
  // the end.
  std::string FaceFileOf(const std::string& s, const std::string& language = {}) {
    const TextLayout layout = Layout(s, "Noto Sans", language);
    return layout.runs.empty() ? std::string() : FileName(text->FacePath(layout.runs[0].face));
  }

  std::unique_ptr<SdlRenderDevice> device;
  SdlTextRenderer* text = nullptr;
};

TEST_F(TextSdlTest, MissingFontFallsBackWithOneWarning) {
  const TextLayout first = Layout("Hello", "No Such Font");
  // A different text with the same unknown family, so a layout remembered by its text could not be
  // what keeps the warning count at 1.
  const TextLayout second = Layout("Hello again", "No Such Font");
  ASSERT_FALSE(second.runs.empty());
  EXPECT_EQ(FileName(text->FacePath(second.runs[0].face)), "NotoSans-Regular.ttf");
  EXPECT_GT(first.preferredWidth, 0.0f);
  EXPECT_EQ(logs->Count(LogType::Warning, "No installed font has the family \"No Such Font\""), 1);
  EXPECT_EQ(logs->Count(LogType::Error), 0);
}

// The device names no font folder: families are found among the installed
// fonts, whatever their spelling of blanks and case, in their regular face.
TEST_F(TextSdlTest, InstalledFamiliesAreFoundByName) {
  struct Case {
    const char* family;
    const char* text;
    const char* file;
  };
  const Case cases[] = {
      {"Noto Sans", "Ludo", "NotoSans-Regular.ttf"},
      {"notosans", "Ludo", "NotoSans-Regular.ttf"},
      {"Noto Sans Devanagari", "\xE0\xA4\xB2\xE0\xA5\x82\xE0\xA4\xA1\xE0\xA5\x8B", "NotoSansDevanagari-Regular.ttf"},
      {"NotoNastaliqUrdu", "\xD9\x84\xD9\x88\xD8\xAF\xD9\x88", "NotoNastaliqUrdu-Regular.ttf"},
  };
  for (const auto& [family, sample, file] : cases) {
    // Skips single rows, so a machine with only Noto Sans still checks the first two spellings.
    if (!HasFont(file)) continue;
    const TextLayout layout = Layout(sample, family);
    ASSERT_FALSE(layout.runs.empty()) << family;
    EXPECT_EQ(FileName(text->FacePath(layout.runs[0].face)), file) << family;
  }
  // The file name alone would not prove a match by name, since Devanagari text reaches the same
  // file when Noto Sans is requested. An unknown family logs a warning, so a count of zero shows
  // that the families were found.
  EXPECT_EQ(logs->Count(LogType::Warning), 0);
}

TEST_F(TextSdlTest, EachScriptIsDrawnWithAFontThatHasIt) {
  if (!HasFont("NotoNaskhArabic-Regular.ttf") || !HasFont("NotoSansDevanagari-Regular.ttf") ||
      !HasFont("NotoNastaliqUrdu-Regular.ttf")) {
    GTEST_SKIP() << "script fonts are not installed";
  }
  EXPECT_EQ(FaceFileOf("Ludo"), "NotoSans-Regular.ttf");
  EXPECT_EQ(FaceFileOf("\xD9\x84\xD9\x88\xD8\xAF\xD9\x88"), "NotoNaskhArabic-Regular.ttf");
  // The same bytes as in the line before; only the language differs, and it alone moves the choice
  // from Naskh to Nastaliq.
  EXPECT_EQ(FaceFileOf("\xD9\x84\xD9\x88\xD8\xAF\xD9\x88", "ur-PK"), "NotoNastaliqUrdu-Regular.ttf");
  EXPECT_EQ(FaceFileOf("\xE0\xA4\xB2\xE0\xA5\x82\xE0\xA4\xA1\xE0\xA5\x8B"), "NotoSansDevanagari-Regular.ttf");
  EXPECT_EQ(logs->Count(LogType::Warning), 0);
}

// "≈" is missing from Noto Sans: it gets a font of its own, and the money
// after it stays in the text font.
TEST_F(TextSdlTest, AMathSignIsDrawnWithAFontThatHasIt) {
  if (!HasFont("NotoSansMath-Regular.ttf")) GTEST_SKIP() << "Noto Sans Math is not installed";
  // A hex escape takes in every hex digit that follows it. The dollar sign ends the last one here;
  // a digit directly after it would become part of the escape.
  const TextLayout layout = Layout("\xE2\x89\x88$12.50");
  ASSERT_EQ(layout.runs.size(), 2u);
  EXPECT_EQ(layout.runs[0].text, "\xE2\x89\x88");
  EXPECT_EQ(FileName(text->FacePath(layout.runs[0].face)), "NotoSansMath-Regular.ttf");
  EXPECT_EQ(layout.runs[1].text, "$12.50");
  EXPECT_EQ(FileName(text->FacePath(layout.runs[1].face)), "NotoSans-Regular.ttf");
  // The sign comes in the middle this time. FaceFileOf reports the first run, so this checks that
  // a missing glyph further on does not change the font of the text before it.
  EXPECT_EQ(FaceFileOf("Rp 1,234 \xE2\x89\x88 2"), "NotoSans-Regular.ttf") << "text before the sign keeps its font";
  EXPECT_EQ(logs->Count(LogType::Warning), 0);
}

TEST_F(TextSdlTest, ShapedRunsKeepReadingOrderAndGrowWithTheText) {
  // "لودو Ludo" in a right-to-left paragraph: the Latin word sits on the left.
  const TextLayout layout = Layout("\xD9\x84\xD9\x88\xD8\xAF\xD9\x88 Ludo");
  ASSERT_EQ(layout.runs.size(), 2u);
  // Runs are listed from left to right as displayed, not in reading order: the Latin word comes
  // last in the string but is run 0.
  EXPECT_EQ(layout.runs[0].text, "Ludo");
  EXPECT_TRUE(layout.runs[1].rightToLeft);
  EXPECT_GT(layout.runs[1].x, layout.runs[0].x);
  // The right-to-left run starts exactly where the Latin one ends, so neither a gap nor an overlap
  // lies between them.
  EXPECT_FLOAT_EQ(layout.runs[1].x, layout.runs[0].x + layout.runs[0].width);
  EXPECT_GT(Layout("Ludo Ludo").preferredWidth, Layout("Ludo").preferredWidth);
  EXPECT_GT(layout.preferredHeight, 20.0f);
}

TEST_F(TextSdlTest, DrawnTextColoursItsBoxOnly) {
  const TextLayout layout = Layout("HHHH");
  // Exactly the size the layout asks for, so a glyph that sticks out of its measured size counts
  // as lit outside.
  const Rect box(10, 10, layout.preferredWidth, layout.preferredHeight);
  device->BeginFrame(200, 60, Color::black());
  device->DrawText(layout, box, Color::white());
  device->EndFrame();
  const auto pixels = device->ReadPixels();
  int lit = 0;
  int litOutside = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // White text on black has grey edges; a pixel counts as lit from half brightness, so faint
      // edge pixels are ignored both inside and outside the box.
      if (pixels.GetPixel(x, y).r < 128) continue;
      const bool inside = x >= box.xMin() && x < box.xMax() && y >= box.yMin() && y < box.yMax();
      (inside ? lit : litOutside)++;
    }
  }
  // Without this lower bound, a frame with no text at all would pass the check below.
  EXPECT_GT(lit, 50);
  EXPECT_EQ(litOutside, 0);
}

}  // namespace
