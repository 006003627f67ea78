/*
 * Checks screen, camera and element captures, and the UI helpers for text width, height scale and
 * particle order. A headless device stands behind the scene renderer, so a screen capture has
 * pixels only after Draw has rendered a frame. Captures go to the image cache folder or a given
 * path, and their size is read back from the PNG header. Sizes with fractions are cut down to
 * whole pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "RuntimeTest.h"
#include "engine/assets/Texture.h"
#include "engine/platform/Screen.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "runtime/ui/ScreenShot.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/FileUtils.h"

namespace {

using QZ::UIUtils;

// Width and height of a PNG file from its header; 0, 0 when it is none.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A missing file reads as no bytes and ends here as well. 24 bytes are needed because the height
  // occupies bytes 20 to 23.
  if (bytes.size() < 24 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') return {0, 0};
  // PNG stores numbers with the highest byte first: 00 00 00 64 in hexadecimal is 100.
  const auto word = [&](size_t at) {
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
  };
  return {word(16), word(20)};
}

// Captures read the last frame a render device drew.
class CaptureTest : public Testing::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Engine::SceneRenderer::Instance().SetDevice(&device);
  }
  void TearDown() override {
    // The renderer is a shared instance and holds a plain pointer to this fixture's device, so it
    // has to let go before the device is destroyed.
    Engine::SceneRenderer::Instance().SetDevice(nullptr);
    RuntimeTest::TearDown();
  }
  void Draw() { Engine::SceneRenderer::Instance().RenderFrame(); }
  static std::filesystem::path Cached(const std::string& name) {
    return std::filesystem::path(QZ::FileUtils::GetReadWritePath("CacheImage")) / (name + ".png");
  }
  Engine::HeadlessRenderDevice device;
};

TEST_F(CaptureTest, ARectangleCaptureIsCutToWholePixelsAndWrittenWhenAsked) {
  EXPECT_EQ(UIUtils::CaptureScreenShot(Engine::Rect(0, 0, 10, 10), "none"), nullptr) << "no frame drawn yet";
  Draw();
  // 100.7 by 50.2 is cut, not rounded up, and gives 100 by 50 in both the texture and the file.
  const auto texture = UIUtils::CaptureScreenShot(Engine::Rect(10, 20, 100.7f, 50.2f), "shot");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 100);
  EXPECT_EQ(texture->height(), 50);
  EXPECT_EQ(PngSize(Cached("shot")), std::make_pair(100u, 50u));
  // With false the texture is still returned, but no file is written.
  ASSERT_NE(UIUtils::CaptureScreenShot(Engine::Rect(0, 0, 8, 8), false, "kept"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(Cached("kept")));
}

// A camera capture draws what that camera sees as a frame of its own.
TEST_F(CaptureTest, ACameraCaptureDrawsTheCameraAndCutsTheRectangle) {
  Engine::GameObject* holder = Engine::GameObject::Create("Photo Camera");
  auto* camera = holder->AddComponent<Engine::Camera>();
  // Red is chosen so that a pixel of the result shows whether this camera was drawn. No Draw call
  // comes before the capture, which renders its own frame.
  camera->backgroundColor = Engine::Color(1, 0, 0, 1);
  const auto texture = UIUtils::CaptureCamera(*camera, Engine::Rect(5, 5, 20.9f, 10), "photo");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 20);
  EXPECT_EQ(texture->height(), 10);
  ASSERT_NE(texture->pixels(), nullptr);
  EXPECT_EQ(texture->pixels()->GetPixel(3, 3).r, 255) << "the camera's background";
  EXPECT_EQ(PngSize(Cached("photo")), std::make_pair(20u, 10u));
}

// A capture of an element waits for the frame's end and takes the element's
// screen rectangle; a gone element captures nothing.
TEST_F(CaptureTest, AnElementCaptureTakesItsRectangleAfterTheFrame) {
  Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  Engine::GameObject* panel = Engine::GameObject::CreateUI("Panel", canvas->transform());
  auto* rect = dynamic_cast<Engine::RectTransform*>(panel->transform());
  rect->SetSizeDelta({64, 32});
  // The rectangle is in screen pixels, so the 64 units are multiplied by the canvas scale: at a
  // scale of 1.5 the width would be 96.
  const Engine::Rect screen = UIUtils::GetScreenCoordinates(*rect, nullptr);
  EXPECT_FLOAT_EQ(screen.width, 64.0f * canvas->transform()->lossyScale().x);
  Draw();
  // The task is only started here; the capture happens during the steps below, so the file cannot
  // be checked earlier.
  Engine::StartTask(*canvas, UIUtils::CaptureScreenShot(Engine::Ref<Engine::RectTransform>(rect), "panel"));
  Step(2);
  EXPECT_EQ(PngSize(Cached("panel")), std::make_pair(static_cast<uint32_t>(screen.width), static_cast<uint32_t>(screen.height)));
}

TEST_F(CaptureTest, AScreenShotAddsTheEndingItLacksAndAnEmptyPathWritesNothing) {
  // The size has to be set before drawing, because the capture reads the frame drawn at that size.
  Engine::Screen::SetSize(60, 40);
  Draw();
  Engine::GameObject* holder = Engine::GameObject::Create("Shot");
  auto* shot = holder->AddComponent<QZ::ScreenShot>();
  // The path is still empty, so this call only logs.
  shot->Shot();
  EXPECT_TRUE(logs->Contains("Path IsNullOrEmpty"));
  const std::string base = (dataDir->path() / "full").string();
  shot->Path = base;
  // Doubles both sides: a screen of 60 by 40 gives an image of 120 by 80.
  shot->SuperSize = 2;
  shot->Shot();
  EXPECT_EQ(shot->Path, base + ".png") << "the longer path is kept";
  EXPECT_EQ(PngSize(shot->Path), std::make_pair(2u * static_cast<uint32_t>(Engine::Screen::width()),
                                                2u * static_cast<uint32_t>(Engine::Screen::height())));
  // The path now has its ending, and a second shot must not turn it into ".png.png".
  shot->Shot();
  EXPECT_EQ(shot->Path, base + ".png") << "a path ending in .png is used as it is";
}

// Text widths in the label's own font and size: the first line alone, or
// every character as one line; the label keeps its text.
TEST_F(CaptureTest, TextWidthMeasuresTheLabelsCharacters) {
  // No label measures as zero width.
  EXPECT_EQ(UIUtils::GetTextWidth(nullptr, false), 0.0f);
  Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  // Every label gets the same size of 40, so the preferred widths can be compared directly.
  const auto label = [&](const std::string& text) {
    auto* t = Engine::GameObject::CreateUI("Label", canvas->transform())->AddComponent<Engine::Text>();
    t->SetFontSize(40);
    t->SetText(text);
    return t;
  };
  Engine::Text* two = label("ab\ncdef");
  // The expected widths come from separate labels: "ab" for the first line alone, and "abcdef" for
  // all characters with the line feed left out.
  const float first = label("ab")->preferredWidth();
  const float all = label("abcdef")->preferredWidth();
  ASSERT_GT(first, 0.0f);
  EXPECT_FLOAT_EQ(UIUtils::GetTextWidth(two, true), first);
  EXPECT_FLOAT_EQ(UIUtils::GetTextWidth(two, false), all);
  EXPECT_EQ(two->text(), "ab\ncdef");
}

TEST_F(CaptureTest, HeightScaleAndParticleOrder) {
  // The scale is the height divided by 1920 but never below 1: 2400 gives 1.25, while 1600 would
  // give 0.83 and is held at 1.
  for (const auto& [height, scale] : {std::pair{2400, 1.25f}, std::pair{1920, 1.0f}, std::pair{1600, 1.0f}}) {
    Engine::Screen::SetSize(1080, height);
    EXPECT_FLOAT_EQ(UIUtils::GetHeightScale(), scale) << height;
  }
  Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(30);
  Engine::GameObject* button = Engine::GameObject::CreateUI("Button", canvas->transform());
  Engine::GameObject* effect = Engine::GameObject::Create("Effect");
  Engine::GameObject* sparks = Engine::GameObject::Create("Sparks", effect->transform());
  sparks->AddComponent<Engine::ParticleSystem>();
  auto* renderer = sparks->AddComponent<Engine::ParticleSystemRenderer>();
  // Switched off before the order is set, to show that the search through the children includes
  // inactive objects.
  sparks->SetActive(false);
  // The order comes from the canvas above the button plus the offset: 30 + 2 = 32.
  UIUtils::SetParticleOrder(*button->transform(), *effect, 2);
  EXPECT_EQ(renderer->sortingOrder(), 32) << "inactive renderers too";
  // This variant takes the base order directly and needs no canvas: 100 - 1 = 99.
  UIUtils::SetParticleOrder(*effect, 100, -1);
  EXPECT_EQ(renderer->sortingOrder(), 99);
}

}  // namespace
