/*
 * Draws small frames on the SDL device and reads the pixels back to compare them with expected
 * colours. Most tests share a device created without a window, and each runs in the order
 * BeginFrame, draw calls, EndFrame, ReadPixels. Rectangles, vertices and pixel probes share one
 * coordinate system with y pointing up, so a probe can be worked out from the numbers passed to
 * the draw call. The last tests create a windowed device of their own, because they must set SDL's
 * environment variables first.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "render/PixelAssertions.h"
#include "support/ScopedEnv.h"
#include "support/EngineTest.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Rect;
using Engine::RenderVertex;
using Engine::SdlRenderDevice;

// Gives the probes a default tolerance of 2. Callers widen it where colours mix: 3 for a
// half-transparent quad, 40 for a stretched texture.
testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
  return Testing::Near(actual, expected, tolerance);
}

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

class RenderOffscreenTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    // Create reports failure by returning null and filling the error text. A fatal failure in
    // SetUp keeps the test body from running, so the tests may use the device without checking it.
    device = SdlRenderDevice::Create({}, error);
    ASSERT_NE(device, nullptr) << error;
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the device goes first, while the base fixture is still in place.
    device.reset();
    EngineTest::TearDown();
  }

  // A 2x2 texture: top row red, bottom row blue.
  Engine::TextureInfo RedOverBlue() {
    // Four bytes per pixel with red first and alpha last, so 2 x 2 x 4 = 16 bytes. The first row
    // is the top one, although frame coordinates count from the bottom.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    return device->CreateTexture(2, 2, pixels);
  }

  std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(RenderOffscreenTest, QuadsLandWhereScreenSpaceSaysWithBlendingClippingAndTextures) {
  const auto texture = RedOverBlue();
  ASSERT_TRUE(texture);
  device->BeginFrame(64, 32, Color::black());
  device->DrawQuad(Rect(0, 0, 16, 16), Color::red());
  // Covers only x 8 to 16 of the red square. Half green over red gives about (127, 128, 0), which
  // is what the probe at (12, 4) expects.
  device->DrawQuad(Rect(8, 0, 8, 16), Color(0, 1, 0, 0.5f));
  device->PushClipRect(Rect(32, 0, 8, 32));
  // Spans x 24 to 56, but the clip keeps only 32 to 40. The probes at 28 and 44 lie inside the
  // quad and outside the clip, one on each side.
  device->DrawQuad(Rect(24, 0, 32, 32), Color::blue());
  device->PopClipRect();
  // Lies wholly outside the clip rectangle of 32 to 40, so it shows up only if the pop has really
  // lifted the clip.
  device->DrawQuad(Rect(48, 0, 16, 32), Color::white(), texture.id);
  device->EndFrame();

  const Engine::PixelBuffer pixels = device->ReadPixels();
  ASSERT_EQ(pixels.width, 64);
  ASSERT_EQ(pixels.height, 32);
  EXPECT_TRUE(Near(pixels.GetPixel(4, 4), kRed));      // (0,0) is the bottom-left corner
  // Just above the 16 pixel high red square. In a frame flipped upside down, red would fill y 16
  // to 31 and this probe would hit it.
  EXPECT_TRUE(Near(pixels.GetPixel(4, 20), kBlack));
  EXPECT_TRUE(Near(pixels.GetPixel(12, 4), Color32(127, 128, 0, 255), 3));
  EXPECT_TRUE(Near(pixels.GetPixel(36, 10), kBlue));   // inside the clip
  EXPECT_TRUE(Near(pixels.GetPixel(28, 10), kBlack));  // clipped away on both sides
  EXPECT_TRUE(Near(pixels.GetPixel(44, 10), kBlack));
  EXPECT_TRUE(Near(pixels.GetPixel(56, 30), kRed));    // uv (0,1) is the texture's top
  EXPECT_TRUE(Near(pixels.GetPixel(56, 1), kBlue));
}

TEST_F(RenderOffscreenTest, RotatedGeometryAndEmptyClipDrawOnlyWhereTheyShould) {
  device->BeginFrame(40, 40, Color::black());
  // A square turned by 45 degrees around (20,20).
  const std::array<RenderVertex, 4> diamond = {
      RenderVertex{{20, 4}, Color::green(), {}}, RenderVertex{{36, 20}, Color::green(), {}},
      RenderVertex{{20, 36}, Color::green(), {}}, RenderVertex{{4, 20}, Color::green(), {}}};
  // Two triangles that share the diagonal from (20,4) to (20,36). The probe at (20,20) sits on
  // that diagonal, so a gap between the triangles would show there.
  const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
  device->DrawGeometry(0, diamond, indices);
  device->PushClipRect(Rect(0, 0, 0, 40));  // empty: SDL would clip nothing, we draw nothing
  // Covers the whole frame, so if the empty clip were ignored, red would replace the expected
  // colour at each probe.
  device->DrawQuad(Rect(0, 0, 40, 40), Color::red());
  device->PopClipRect();
  device->EndFrame();
  const auto pixels = device->ReadPixels();
  EXPECT_TRUE(Near(pixels.GetPixel(20, 20), kGreen));
  EXPECT_TRUE(Near(pixels.GetPixel(26, 13), kGreen));
  // A point is inside the diamond when its distances from 20 in x and y add up to at most 16.
  // (26,13) gives 6 + 7 = 13; (6,6) gives 28 and is outside, though within the bounding box, so
  // filling that box would fail here.
  EXPECT_TRUE(Near(pixels.GetPixel(6, 6), kBlack));
  EXPECT_TRUE(Near(pixels.GetPixel(34, 34), kBlack));
}

// Slices of a scaled nine-slice image meet at fractional edges; plain and
// textured ones alike leave no background line between them.
TEST_F(RenderOffscreenTest, RectanglesMeetingAtAFractionalEdgeLeaveNoGap) {
  const auto texture = RedOverBlue();
  ASSERT_TRUE(texture);
  device->BeginFrame(64, 64, Color::black());
  // Right and top edges lie at 2.6 + 13.6 = 16.2, exactly where the next two quads begin. Pixel 16
  // is therefore shared by two quads in each direction and is the one that could stay dark.
  device->DrawQuad(Rect(2.6f, 2.6f, 13.6f, 13.6f), Color::red());
  device->DrawQuad(Rect(16.2f, 2.6f, 13.6f, 13.6f), Color::red());
  device->DrawQuad(Rect(2.6f, 16.2f, 13.6f, 13.6f), Color::red());
  device->DrawQuad(Rect(34.6f, 2.6f, 13.6f, 13.6f), Color::white(), texture.id);
  device->DrawQuad(Rect(48.2f, 2.6f, 13.6f, 13.6f), Color::white(), texture.id);
  device->EndFrame();
  const auto pixels = device->ReadPixels();
  // Columns 3 to 28 lie wholly inside the joined span of 2.6 to 29.8; the partly covered outer
  // pixels are left out. The rows below follow the same sum.
  for (int x = 3; x < 29; ++x) EXPECT_TRUE(Near(pixels.GetPixel(x, 8), kRed)) << "column " << x;
  for (int y = 3; y < 29; ++y) EXPECT_TRUE(Near(pixels.GetPixel(8, y), kRed)) << "row " << y;
  // The textured pair meets at 48.2 and ends at 61.8. Row 8 runs near the middle of the quads,
  // where red meets blue, so the check only demands that the background does not show.
  for (int x = 35; x < 61; ++x) EXPECT_FALSE(Near(pixels.GetPixel(x, 8), kBlack, 20)) << "textured column " << x;
}

// A rectangle whose texture (red over blue) is turned by its texture
// coordinates: red must land on the named side and blue across from it.
struct TurnCase {
  const char* name;
  std::array<Engine::Vector2, 4> uv;  // of the corners bottom-left, bottom-right, top-right, top-left
  int redX, redY, blueX, blueY;       // probes a quarter of the way in from two opposite sides
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class RenderTurnedTexture : public RenderOffscreenTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(RenderTurnedTexture, KeepsItsTurnOnTheSoftwareRenderer) {
  const TurnCase& c = GetParam();
  const auto texture = RedOverBlue();
  device->BeginFrame(32, 32, Color::black());
  const std::array<RenderVertex, 4> quad = {
      RenderVertex{{0, 0}, Color::white(), c.uv[0]}, RenderVertex{{32, 0}, Color::white(), c.uv[1]},
      RenderVertex{{32, 32}, Color::white(), c.uv[2]}, RenderVertex{{0, 32}, Color::white(), c.uv[3]}};
  const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
  device->DrawGeometry(texture.id, quad, indices);
  device->EndFrame();
  const auto pixels = device->ReadPixels();
  // Each texel covers 16 of the 32 pixels, so a probe 8 pixels from the edge sits at a texel's
  // centre. The tolerance of 40 leaves room for a little of the other colour.
  EXPECT_TRUE(Near(pixels.GetPixel(c.redX, c.redY), kRed, 40)) << "red side";
  EXPECT_TRUE(Near(pixels.GetPixel(c.blueX, c.blueY), kBlue, 40)) << "blue side";
}

// Red lies where v is 1. In QuarterTurn the two left corners have v = 1 and the right ones v = 0,
// so red is expected at (8,16) and blue at (24,16). The name becomes part of the test's name, so
// it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Render, RenderTurnedTexture,
    testing::Values(TurnCase{"Upright", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, 16, 24, 16, 8},
                    TurnCase{"UpsideDown", {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}}, 16, 8, 16, 24},
                    TurnCase{"QuarterTurn", {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}, 8, 16, 24, 16},
                    TurnCase{"ThreeQuarterTurn", {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}, 24, 16, 8, 16}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(RenderOffscreenTest, ScreenshotIsWrittenAndReadsBack) {
  device->BeginFrame(30, 20, Color::black());
  device->DrawQuad(Rect(0, 10, 15, 10), Color::red());  // top-left quarter
  device->EndFrame();
  const std::string path = (dataDir->path() / "shot.png").string();
  ASSERT_TRUE(device->SavePng(path));

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, whatever format the
  // PNG was loaded in, so they can be read one by one below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 30);
  EXPECT_EQ(rgba->h, 20);
  // The first pixel in memory is the image's top-left one. It is red only if the frame's rows were
  // turned over for the file; written bottom row first, it would be black.
  const auto* first = static_cast<const uint8_t*>(rgba->pixels);  // file rows run top down
  EXPECT_TRUE(Near(Color32(first[0], first[1], first[2], first[3]), kRed));
  SDL_FreeSurface(rgba);

  // The same file through both devices: headless knows its size, SDL draws it.
  Engine::HeadlessRenderDevice headless;
  const auto size = headless.LoadTexture(path);
  EXPECT_EQ(size.width, 30);
  EXPECT_EQ(size.height, 20);
  const auto texture = device->LoadTexture(path);
  ASSERT_TRUE(texture);
  // Cleared to white, so the black expected at (27,2) can only come from the loaded image and not
  // from the background.
  device->BeginFrame(30, 20, Color::white());
  device->DrawQuad(Rect(0, 0, 30, 20), Color::white(), texture.id);
  device->EndFrame();
  const auto pixels = device->ReadPixels();
  EXPECT_TRUE(Near(pixels.GetPixel(2, 18), kRed));
  EXPECT_TRUE(Near(pixels.GetPixel(27, 2), kBlack));
}

TEST_F(RenderOffscreenTest, FrameSizeMayChangeFromFrameToFrame) {
  device->BeginFrame(10, 10, Color::red());
  device->EndFrame();
  // Wider and lower than the frame before. The probe at (19,4) is the last column of the top row,
  // which a target still 10 pixels wide would not have.
  device->BeginFrame(20, 5, Color::blue());
  device->EndFrame();
  const auto pixels = device->ReadPixels();
  EXPECT_EQ(pixels.width, 20);
  EXPECT_EQ(pixels.height, 5);
  EXPECT_TRUE(Near(pixels.GetPixel(19, 4), kBlue));
}

class RenderWindowTest : public Testing::EngineTest {};

TEST_F(RenderWindowTest, WithoutADisplayTheMessageNamesHeadless) {
  // With no display named and the x11 driver requested, no window can be opened. The three
  // variables must stay set until Create has returned.
  Testing::ScopedEnv display("DISPLAY", std::nullopt);
  Testing::ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
  Testing::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  SdlRenderDevice::Options options;
  options.windowed = true;
  std::string error;
  EXPECT_EQ(SdlRenderDevice::Create(options, error), nullptr);
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

TEST_F(RenderWindowTest, PortraitWindowDrawsAndReadsBackOnTheDummyDriver) {
  // SDL's dummy driver provides windows without a screen, so this test needs no display.
  Testing::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  SdlRenderDevice::Options options;
  options.windowed = true;
  std::string error;
  auto device = SdlRenderDevice::Create(options, error);
  ASSERT_NE(device, nullptr) << error;
  int width = 0;
  int height = 0;
  device->OutputSize(width, height);
  // The options set no size, so 540 x 960 is the device's own default.
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);
  device->BeginFrame(width, height, Color::black());
  // Fills the lower left quarter, half of the window each way; the black probe at (500, 900) is in
  // the opposite quarter.
  device->DrawQuad(Rect(0, 0, 270, 480), Color::green());
  device->EndFrame();
  const auto pixels = device->ReadPixels();
  EXPECT_TRUE(Near(pixels.GetPixel(10, 10), kGreen));
  EXPECT_TRUE(Near(pixels.GetPixel(500, 900), kBlack));
}

}  // namespace
