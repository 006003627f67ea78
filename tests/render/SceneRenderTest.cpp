/*
 * Builds small scenes of sprites, UI images, masks and particles, runs one frame of the engine
 * loop with a render device attached and checks the result. The offscreen SDL tests probe single
 * pixels, while the headless ones count draw calls and triangles. Both use the same fixture, which
 * owns the textures and sprites and hands out helpers to place objects at known pixels. Pixel y
 * grows upwards here, as in the world and on the canvas. Devices and materials are locals of a
 * test, so they have to be detached before the objects that point to them are used again.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/platform/Screen.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "render/PixelAssertions.h"
#include "support/ScopedEnv.h"
#include "support/EngineTest.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Vector2;

// Linear filtering and the software rasterizer leave a few levels of slack.
testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 6) {
  return Testing::Near(actual, expected, tolerance);
}

// The camera's grey of 0.2 per channel: 0.2 * 255 = 51. The camera colour has alpha 0, yet the
// picture read back is opaque.
constexpr Color32 kBackground{51, 51, 51, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kYellow{255, 235, 4, 255};  // Color::yellow()
constexpr Color32 kWhite{255, 255, 255, 255};

// A 200 x 300 screen. The camera shows world x -1..1, y -1.5..1.5, so one
// world unit is 100 pixels and world (0, 0) is screen (100, 150). The
// overlay canvas has scale 1: canvas units are pixels from the centre.
class SceneRenderFixture : public Testing::EngineTest {
 protected:
  // The size is set after the base, before a test creates its camera or canvas, since all the
  // pixel positions below rest on 200 x 300.
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Screen::SetSize(200, 300);
  }
  void TearDown() override {
    // The renderer is a singleton holding a plain pointer to a device that was a local of the test
    // body and is gone by now. It must be cleared before the base runs its own teardown.
    Engine::SceneRenderer::Instance().SetDevice(nullptr);
    EngineTest::TearDown();
  }

  // Textures made on `device`, kept for the test.
  Engine::Texture* MakeTexture(Engine::RenderDevice& device, int width, int height, const std::vector<uint8_t>& rgba) {
    auto texture = std::make_unique<Engine::Texture>(width, height);
    // The engine texture only carries the id; the pixels belong to the device it was made on, so a
    // texture must be drawn with that same device.
    texture->SetTextureId(device.CreateTexture(width, height, rgba).id);
    textures_.push_back(std::move(texture));
    return textures_.back().get();
  }
  // The whole texture as a sprite of `units` world units across (pivot in the centre).
  Engine::Sprite* MakeSprite(Engine::Texture* texture, float units = 1.0f, Engine::Vector4 border = {}) {
    // Texels per world unit. A 4-texel strip 2 units across gives 2, and at 100 pixels a unit each
    // texel covers 50 pixels. units must not be zero.
    const float ppu = static_cast<float>(texture->width()) / units;
    sprites_.push_back(Engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f},
        ppu, border));
    return sprites_.back().get();
  }
  Engine::Sprite* WhiteSprite(Engine::RenderDevice& device) {
    // 2 x 2 texels of 4 bytes each, all 255: opaque white, which the renderer's or image's colour
    // then tints without any change.
    return MakeSprite(MakeTexture(device, 2, 2, std::vector<uint8_t>(16, 255)));
  }

  static Engine::Camera* MakeCamera() {
    Engine::GameObject* go = Engine::GameObject::Create("Camera");
    // Moved back along z so that the objects at z 0 lie in front of the camera.
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Engine::Camera>();
    // Half the visible height in world units: 3 units over 300 pixels gives 100 pixels a unit, and
    // the width of 200 pixels shows 2 units.
    camera->orthographicSize = 1.5f;
    camera->backgroundColor = Color(0.2f, 0.2f, 0.2f, 0.0f);
    return camera;
  }
  static Engine::SpriteRenderer* MakeSpriteRenderer(const std::string& name, Engine::Sprite* sprite, Engine::Vector3 at,
                                                    Color color, int order) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return renderer;
  }
  static Engine::Canvas* MakeCanvas() {
    return Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
  }
  // Places an element by its centre, measured from the middle of its parent, so nested elements
  // move with their parent. The cast relies on CreateUI giving the object a RectTransform.
  static Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, Vector2 center, Vector2 size) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(Engine::GameObject::CreateUI(name, parent)->transform());
    rect->SetAnchoredPosition(center);
    rect->SetSizeDelta(size);
    return rect;
  }
  static Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, Vector2 center, Vector2 size,
                                  Color color) {
    auto* image = MakeRect(name, parent, center, size)->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    return image;
  }

  // Two overlapping sprites whose sorting orders go against their tree
  // order, an image, a pie filled to a quarter and an image cut by a mask.
  void BuildFixtureScene(Engine::RenderDevice& device) {
    Engine::Sprite* white = WhiteSprite(device);
    MakeCamera();
    // Created before Back but with the higher order. The two overlap at screen x 75..125, where
    // blue has to win; drawing in tree order would leave red on top.
    MakeSpriteRenderer("Front", white, {0.25f, 1.0f, 0}, Color::blue(), 1);  // screen x 75..175, y 200..300
    MakeSpriteRenderer("Back", white, {-0.25f, 1.0f, 0}, Color::red(), 0);   // screen x 25..125
    Engine::Canvas* canvas = MakeCanvas();
    Engine::Transform* root = canvas->transform();
    MakeImage("Plain", root, {-50, -100}, {80, 80}, Color::green())->SetSprite(white);  // screen 10..90, 10..90
    Engine::Image* pie = MakeImage("Pie", root, {50, -100}, {80, 80}, Color::white());  // screen 110..190, 10..90
    pie->SetSprite(white);
    pie->SetType(Engine::Image::Type::Filled);
    pie->SetFillMethod(Engine::Image::FillMethod::Radial360);
    pie->SetFillOrigin(static_cast<int>(Engine::Image::Origin360::Bottom));
    // A quarter turn starting at the bottom and going clockwise fills the lower left quarter,
    // screen 110..150 by 10..50.
    pie->SetFillAmount(0.25f);
    Engine::RectTransform* window = MakeRect("Window", root, {0, 0}, {100, 40});  // screen 50..150, 130..170
    window->gameObject()->AddComponent<Engine::RectMask2D>();
    // Unmasked, this would cover screen 20..180 by 70..230. The window leaves 50..150 by 130..170,
    // so the probes at (100, 120) and (30, 150) turn yellow if the mask is ignored.
    MakeImage("Masked", window, {0, 0}, {160, 160}, Color::yellow());
  }

  // Creates the SDL device without a window. The check here cannot stop the test, because the
  // function returns a value, so callers assert on the result before using it.
  std::unique_ptr<Engine::SdlRenderDevice> MakeOffscreen() {
    std::string error;
    auto device = Engine::SdlRenderDevice::Create({}, error);
    EXPECT_NE(device, nullptr) << error;
    return device;
  }

  // Draws one frame through the render phase and reads it back.
  Engine::PixelBuffer RenderThroughLoop(Engine::RenderDevice& device) {
    // The renderer keeps this pointer after the call, so the device must outlive any further frame
    // until TearDown or the test itself detaches it.
    Engine::SceneRenderer::Instance().SetDevice(&device);
    Step();
    return device.ReadPixels();
  }

 private:
  // Members outlive TearDown, so the textures and sprites are still there while the base takes the
  // scene down.
  std::vector<std::unique_ptr<Engine::Texture>> textures_;
  // Declared after the textures and therefore destroyed before them, as each sprite refers to its
  // texture.
  std::vector<std::unique_ptr<Engine::Sprite>> sprites_;
  // Unsets DISPLAY for the life of the fixture, so the tests show that offscreen drawing works
  // without an X display.
  Testing::ScopedEnv noDisplay_{"DISPLAY", std::nullopt};
};

using SceneRenderOffscreen = SceneRenderFixture;

TEST_F(SceneRenderOffscreen, FixtureSceneLandsWhereCameraCanvasFillAndMaskSay) {
  auto device = MakeOffscreen();
  ASSERT_NE(device, nullptr);
  BuildFixtureScene(*device);
  const Engine::PixelBuffer pixels = RenderThroughLoop(*device);
  // The size is asserted first, because the probes below are only meaningful inside a picture of
  // exactly this size.
  ASSERT_EQ(pixels.width, 200);
  ASSERT_EQ(pixels.height, 300);

  struct Probe {
    int x, y;
    Color32 expected;
    const char* what;
  };
  const Probe probes[] = {
      {5, 250, kBackground, "camera background"},
      {50, 250, kRed, "back sprite alone"},
      {100, 250, kBlue, "higher sorting order on top despite tree order"},
      {150, 250, kBlue, "front sprite alone"},
      {50, 50, kGreen, "plain image"},
      {130, 30, kWhite, "pie: the quarter after the bottom, clockwise"},
      {170, 30, kBackground, "pie: the quarter before the bottom is empty"},
      {130, 70, kBackground, "pie: the upper half is empty"},
      {100, 150, kYellow, "masked child inside the mask"},
      {100, 120, kBackground, "masked child cut below the mask"},
      {30, 150, kBackground, "masked child cut left of the mask"},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(pixels.GetPixel(p.x, p.y), p.expected)) << p.what;
}

TEST_F(SceneRenderOffscreen, CanvasGroupAlphaMultipliesDownTheTree) {
  auto device = MakeOffscreen();
  ASSERT_NE(device, nullptr);
  Engine::Sprite* white = WhiteSprite(*device);
  // There is no camera in this scene, so the renderer's own clear colour is the background. Black
  // makes the blended values easy to work out.
  Engine::SceneRenderer::Instance().SetClearColor(Color::black());
  Engine::Canvas* canvas = MakeCanvas();
  Engine::RectTransform* outer = MakeRect("Outer", canvas->transform(), {0, 0}, {200, 300});
  outer->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
  MakeImage("Half", outer, {-50, 0}, {100, 300}, Color::red())->SetSprite(white);
  // Its centre is 50 right of Outer's, so it covers the right half of the screen, and the red
  // image the left half.
  Engine::RectTransform* inner = MakeRect("Inner", outer, {50, 0}, {100, 300});
  inner->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
  MakeImage("Quarter", inner, {0, 0}, {100, 300}, Color::white())->SetSprite(white);

  const Engine::PixelBuffer pixels = RenderThroughLoop(*device);
  EXPECT_TRUE(Near(pixels.GetPixel(50, 150), {128, 0, 0, 255}));
  // Both groups apply: 0.5 * 0.5 * 255 is about 64. If only the inner group counted, the value
  // would be 128, as on the left half.
  EXPECT_TRUE(Near(pixels.GetPixel(150, 150), {64, 64, 64, 255}));
}

// A 4 x 1 texture, two red texels then two green ones, on a sprite that
// fills the camera's width (50 pixels a texel), flipped or shifted by half
// its width by the material. The probes sit on texel centres, where linear
// filtering shows a texel as it is.
struct PlacementCase {
  const char* name;
  bool flipX;
  // In widths of the whole texture, so 0.5 shifts by two of the four texels.
  float offset;
  // Whether a coordinate outside 0..1 wraps round to the other side or sticks to the edge texel.
  bool repeat;
  std::array<Color32, 4> expected;  // at x = 25, 75, 125, 175
};

class SceneRenderTexturePlacement : public SceneRenderFixture, public testing::WithParamInterface<PlacementCase> {};

TEST_P(SceneRenderTexturePlacement, FlipAndMaterialOffsetPlaceTheTexture) {
  const PlacementCase& c = GetParam();
  auto device = MakeOffscreen();
  ASSERT_NE(device, nullptr);
  Engine::Texture* texture =
      MakeTexture(*device, 4, 1, {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255});
  MakeCamera();
  Engine::SpriteRenderer* renderer = MakeSpriteRenderer("Strip", MakeSprite(texture, 2.0f), {0, 0, 0}, Color::white(), 0);
  renderer->SetFlipX(c.flipX);
  // A local that the renderer only points to, which is why it is taken off again at the end of the
  // test.
  Engine::Material material;
  material.SetMainTextureOffset({c.offset, 0.0f});
  material.SetMainTextureRepeat(c.repeat);
  renderer->SetSharedMaterial(&material);

  const Engine::PixelBuffer pixels = RenderThroughLoop(*device);
  // Pixel 25 + 50 * i is the centre of texel i, away from the blended seams between colours.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(pixels.GetPixel(25 + 50 * i, 150), c.expected[i])) << "texel " << i;
  renderer->SetSharedMaterial(nullptr);
}

// The four probes read u = 0.125, 0.375, 0.625 and 0.875. An offset of 0.5 makes them 0.625,
// 0.875, 1.125 and 1.375: wrapped, the last two become 0.125 and 0.375 and show red, while clamped
// they stay on the green edge. An offset of -0.5 puts the first two below 0, on the red edge, and
// the last two on the red texels.
INSTANTIATE_TEST_SUITE_P(
    SceneRender, SceneRenderTexturePlacement,
    testing::Values(PlacementCase{"AsIs", false, 0.0f, false, {kRed, kRed, kGreen, kGreen}},
                    PlacementCase{"FlipX", true, 0.0f, false, {kGreen, kGreen, kRed, kRed}},
                    PlacementCase{"OffsetRepeat", false, 0.5f, true, {kGreen, kGreen, kRed, kRed}},
                    PlacementCase{"OffsetClamp", false, 0.5f, false, {kGreen, kGreen, kGreen, kGreen}},
                    PlacementCase{"NegativeOffsetClamp", false, -0.5f, false, {kRed, kRed, kRed, kRed}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// The same shift as OffsetRepeat above, but through the canvas path: at x 25, u is 0.125 + 0.5 =
// 0.625, green; at x 175 it is 1.375, which wraps to 0.375, red.
TEST_F(SceneRenderOffscreen, UiImageWithAMaterialOffsetIsDrawnShifted) {
  auto device = MakeOffscreen();
  ASSERT_NE(device, nullptr);
  Engine::Texture* texture =
      MakeTexture(*device, 4, 1, {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255});
  Engine::Canvas* canvas = MakeCanvas();
  Engine::Image* strip = MakeImage("Strip", canvas->transform(), {0, 0}, {200, 300}, Color::white());
  strip->SetSprite(MakeSprite(texture));
  Engine::Material material;
  material.SetMainTextureOffset({0.5f, 0.0f});
  material.SetMainTextureRepeat(true);
  strip->SetMaterial(&material);

  const Engine::PixelBuffer pixels = RenderThroughLoop(*device);
  EXPECT_TRUE(Near(pixels.GetPixel(25, 150), kGreen));
  EXPECT_TRUE(Near(pixels.GetPixel(175, 150), kRed));
  // The image lives on until teardown, the material only until the end of this body.
  strip->SetMaterial(nullptr);
}

TEST_F(SceneRenderOffscreen, SlicedSpriteKeepsItsBorderWhileTheMiddleStretches) {
  auto device = MakeOffscreen();
  ASSERT_NE(device, nullptr);
  // 30 x 30 texels, red around a green middle, a ten-texel border; 4 pixels a texel.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      // Texels 10 to 19 in both directions are green. The pattern is symmetric, so the order of
      // the rows does not matter.
      const Color32 c = x >= 10 && x < 20 && y >= 10 && y < 20 ? kGreen : kRed;
      rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
  }
  // 30 texels over 1.2 units are 25 a unit, and at 100 pixels a unit that is 4 pixels a texel, so
  // the ten-texel border is 40 pixels wide.
  Engine::Sprite* sprite = MakeSprite(MakeTexture(*device, 30, 30, rgba), 1.2f, {10, 10, 10, 10});
  MakeCamera();
  Engine::SpriteRenderer* renderer = MakeSpriteRenderer("Panel", sprite, {0, 0, 0}, Color::white(), 0);
  renderer->SetDrawMode(Engine::SpriteDrawMode::Sliced);
  // Only the width grows, from 1.2 to 2.0 units. The borders keep their 40 pixels on each side and
  // the green middle stretches to x 40..160.
  renderer->SetSize({2.0f, 1.2f});  // screen x 0..200, y 90..210

  const Engine::PixelBuffer pixels = RenderThroughLoop(*device);
  EXPECT_TRUE(Near(pixels.GetPixel(20, 150), kRed)) << "left border, 40 pixels wide";
  EXPECT_TRUE(Near(pixels.GetPixel(180, 150), kRed)) << "right border";
  EXPECT_TRUE(Near(pixels.GetPixel(100, 150), kGreen)) << "stretched middle";
  EXPECT_TRUE(Near(pixels.GetPixel(100, 70), kBackground)) << "below the panel";
}

using SceneRenderHeadless = SceneRenderFixture;

// The fixture scene has five things to draw: two sprites and the plain, pie and masked images.
// Canvases, the mask and the camera add no calls of their own.
TEST_F(SceneRenderHeadless, OneDrawCallPerShownRendererAndGraphic) {
  Engine::HeadlessRenderDevice device;
  BuildFixtureScene(device);
  // Neither an inactive object, a disabled renderer, nor a graphic under a
  // transparent group adds a draw call.
  Engine::Sprite* white = WhiteSprite(device);
  MakeSpriteRenderer("Inactive", white, {}, Color::white(), 5)->gameObject()->SetActive(false);
  MakeSpriteRenderer("Disabled", white, {}, Color::white(), 5)->SetEnabled(false);
  Engine::Canvas* canvas = MakeCanvas();
  Engine::RectTransform* hidden = MakeRect("Hidden", canvas->transform(), {0, 0}, {50, 50});
  // The alpha is on the parent, so the image below is left out because of its group and not
  // because of its own colour, which is opaque white.
  hidden->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
  MakeImage("Invisible", hidden, {0, 0}, {50, 50}, Color::white());

  Engine::SceneRenderer::Instance().SetDevice(&device);
  Step();
  EXPECT_EQ(device.stats().drawCalls, 5);
  EXPECT_EQ(device.frameWidth(), 200);
  EXPECT_EQ(device.frameHeight(), 300);

  Engine::SceneRenderer::Instance().SetDevice(nullptr);
  // Steps the loop once more with no device attached, which must neither fail nor touch the
  // detached device's counters.
  Step();
  EXPECT_EQ(device.stats().drawCalls, 5) << "without a device nothing is drawn";
}

TEST_F(SceneRenderHeadless, ParticlesDrawAsOneCallOfOneQuadEach) {
  Engine::HeadlessRenderDevice device;
  MakeCamera();
  Engine::GameObject* go = Engine::GameObject::Create("Sparks");
  auto* system = go->AddComponent<Engine::ParticleSystem>();
  // No steady emission, so the burst alone decides the number of particles, whatever the length of
  // the frame.
  system->emission.rateOverTime = 0.0f;
  system->emission.burstCount = 6;
  go->AddComponent<Engine::ParticleSystemRenderer>()->sprite = WhiteSprite(device);
  Engine::SceneRenderer::Instance().SetDevice(&device);
  Step();
  ASSERT_EQ(system->particleCount(), 6);
  EXPECT_EQ(device.stats().drawCalls, 1);
  // Six particles at two triangles each, gathered in a single call.
  EXPECT_EQ(device.stats().triangles, 12);
}

}  // namespace
