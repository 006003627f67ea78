/*
 * Times the drawing of one frame at two levels: quads and prepared texts sent straight to a render
 * device, and a tree of game objects drawn through the scene renderer. Both run on a headless and
 * on an offscreen SDL device, and text layout is timed by itself. Each frame benchmark opens its
 * device, builds its scene on it and repeats just Draw in the timed loop, so construction is not
 * counted. The scenes keep a reference to the device, which must outlive them. The game-object
 * scene also uses engine-wide state (loop, screen, scene renderer), so two of them must not be
 * alive together.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::RenderDevice;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kQuads = 2000;
constexpr int kTexts = 100;

// One 1080x1920 frame of 2,000 textured quads and 100 texts, laid out once.
class FrameScene {
 public:
  explicit FrameScene(RenderDevice& device) : device_(device) {
    std::vector<uint8_t> pixels(64 * 64 * 4);
    // The product is cut to a byte, so the pattern wraps: byte 36 is 252 and byte 37 is 3 (259 -
    // 256).
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7);
    texture_ = device.CreateTexture(64, 64, pixels).id;
    Engine::TextSettings settings;
    settings.font = {"Noto Sans", 28};
    settings.extents = {400, 0};
    for (int i = 0; i < kTexts; ++i) {
      // Laying out here keeps that cost out of Draw, which just hands over the finished layouts;
      // BM_LayoutTexts measures layout.
      texts_.push_back(device.textRenderer().Layout("Player " + std::to_string(i) + " rolled a six and moves on", settings));
    }
  }

  void Draw() {
    device_.BeginFrame(kWidth, kHeight, Color::black());
    for (int i = 0; i < kQuads; ++i) {
      // The remainders keep each 64-pixel quad wholly inside the frame: x stays below 1016 and y
      // below 1856. Quad 11 lands at x = 1067 % 1016 = 51 and y = 583. The positions depend on the
      // index alone, so every frame draws the same picture.
      const float x = static_cast<float>((i * 97) % (kWidth - 64));
      const float y = static_cast<float>((i * 53) % (kHeight - 64));
      device_.DrawQuad(Rect(x, y, 64, 64), Color(1, 1, 1, 0.8f), texture_);
    }
    for (int i = 0; i < kTexts; ++i) {
      // Rows are 19 apart but 80 high, so neighbouring text rectangles overlap.
      device_.DrawText(texts_[static_cast<size_t>(i)], Rect(40, static_cast<float>(i * 19), 400, 80), Color::white());
    }
    device_.EndFrame();
  }

 private:
  RenderDevice& device_;
  Engine::TextureId texture_ = 0;
  std::vector<Engine::TextLayout> texts_;
};

// The offscreen software device, or none (the benchmark is then skipped).
std::unique_ptr<Engine::SdlRenderDevice> OpenOffscreen(benchmark::State& state) {
  Engine::Debug::SetConsoleOutput(false);
  std::string error;
  auto device = Engine::SdlRenderDevice::Create({}, error);
  // The caller must test for null and return, since the scenes are built on the dereferenced
  // device.
  if (!device) state.SkipWithError(error.c_str());
  return device;
}

void BM_FrameHeadless(benchmark::State& state) {
  Engine::HeadlessRenderDevice device;
  FrameScene scene(device);
  for (auto _ : state) scene.Draw();
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMillisecond);

void BM_FrameOffscreen(benchmark::State& state) {
  auto device = OpenOffscreen(state);
  if (!device) return;
  FrameScene scene(*device);
  for (auto _ : state) scene.Draw();
}
BENCHMARK(BM_FrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_LayoutTexts(benchmark::State& state) {
  auto device = OpenOffscreen(state);
  if (!device) return;
  Engine::TextSettings settings;
  settings.font = {"Noto Sans", 28};
  settings.extents = {400, 0};
  for (auto _ : state) {
    for (int i = 0; i < kTexts; ++i) {
      // Without DoNotOptimize the unused result could let the compiler drop work. One iteration
      // covers all 100 layouts, including the building of their strings.
      benchmark::DoNotOptimize(device->textRenderer().Layout("Player " + std::to_string(i) + " rolled a six", settings));
    }
  }
}
BENCHMARK(BM_LayoutTexts)->Unit(benchmark::kMillisecond);

// One frame of a scene (1080x1920 unless asked otherwise): a camera with 200
// sprite renderers, and a scaled canvas of 2,000 UI elements (panels of
// nine-sliced images with radially filled and simple images and a label
// each, under masks), drawn by the scene renderer.
class SceneFrame {
 public:
  static constexpr int kSprites = 200;
  static constexpr int kUiElements = 2000;

  explicit SceneFrame(RenderDevice& device, int width = kWidth, int height = kHeight) : device_(device) {
    // The new run must come before any object is created, because starting a run drops the scene.
    Engine::Loop::Start();
    Engine::Screen::SetSize(width, height);
    std::vector<uint8_t> pixels(64 * 64 * 4, 255);
    texture_ = std::make_unique<Engine::Texture>(64, 64);
    texture_->SetTextureId(device.CreateTexture(64, 64, pixels).id);
    sprite_ = Engine::Sprite::Create(texture_.get(), {0, 0, 64, 64}, {0.5f, 0.5f}, 100.0f, {16, 16, 16, 16});

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::Camera>();
    for (int i = 0; i < kSprites; ++i) {
      Engine::GameObject* go = Engine::GameObject::Create("Sprite" + std::to_string(i));
      go->transform()->SetPosition({static_cast<float>(i % 20) * 0.25f - 2.5f, static_cast<float>(i / 20) - 5.0f, 0});
      auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
      renderer->SetSprite(sprite_.get());
      // Orders cycle through 0 to 6, so creation order differs from sorting order: sprite 7 has
      // order 0 again and sorts below sprite 6.
      renderer->SetSortingOrder(i % 7);
      renderer->SetColor(Color(1, 0.5f, 0.25f, 0.9f));
    }

    Engine::GameObject* canvasObject = Engine::GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::CanvasScaler>();
    int elements = 0;
    // Each pass adds four counted elements: panel, pie, icon and label. 2,000 elements therefore
    // make 500 panels, each with its own mask; the canvas is not counted. A total that is not a
    // multiple of four would be overshot.
    for (int panel = 0; elements < kUiElements; ++panel) {
      Engine::RectTransform* rect = Rect("Panel", canvasObject->transform(), panel, {200, 90});
      Engine::Image* back = rect->gameObject()->AddComponent<Engine::Image>();
      back->SetSprite(sprite_.get());
      back->SetType(Engine::Image::Type::Sliced);
      rect->gameObject()->AddComponent<Engine::RectMask2D>();
      Engine::Image* pie = Rect("Pie", rect, 0, {60, 60})->gameObject()->AddComponent<Engine::Image>();
      pie->SetSprite(sprite_.get());
      pie->SetType(Engine::Image::Type::Filled);
      pie->SetFillAmount(0.6f);
      Rect("Icon", rect, 1, {40, 40})->gameObject()->AddComponent<Engine::Image>()->SetSprite(sprite_.get());
      Rect("Label", rect, 2, {120, 40})->gameObject()->AddComponent<Engine::Text>()->SetText("Player " + std::to_string(panel));
      elements += 4;
    }
  }
  // The body runs before the members are destroyed, so the scene goes while the sprite and texture
  // its components point to still exist.
  ~SceneFrame() {
    Engine::Loop::Start();  // a new run drops the scene and the renderer's device
  }

  void Draw() {
    Engine::SceneRenderer& renderer = Engine::SceneRenderer::Instance();
    // Set on every frame because the constructor's new run leaves the renderer without a device.
    renderer.SetDevice(&device_);
    renderer.RenderFrame();
  }

 private:
  // Rects on a grid inside their parent, by index.
  static Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, int index, Engine::Vector2 size) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(Engine::GameObject::CreateUI(name, parent)->transform());
    // Five columns 210 apart (-420 to 420) and twenty rows 95 apart (-900 to 905). Panel 7 is in
    // column 2, row 1, so at (0, -805). Rows repeat after 100 indices: panel 100 falls on panel 0,
    // and the 500 panels lie five deep.
    rect->SetAnchoredPosition({static_cast<float>((index % 5) * 210 - 420), static_cast<float>((index / 5) % 20 * 95 - 900)});
    rect->SetSizeDelta(size);
    return rect;
  }

  RenderDevice& device_;
  std::unique_ptr<Engine::Texture> texture_;
  // Declared after the texture so that it is destroyed first, as it was created from a pointer to
  // that texture.
  std::unique_ptr<Engine::Sprite> sprite_;
};

void BM_SceneFrameHeadless(benchmark::State& state) {
  Engine::HeadlessRenderDevice device;
  SceneFrame scene(device);
  for (auto _ : state) scene.Draw();
}
BENCHMARK(BM_SceneFrameHeadless)->Unit(benchmark::kMillisecond);

// At the reference size and at the window's default size.
void BM_SceneFrameOffscreen(benchmark::State& state) {
  auto device = OpenOffscreen(state);
  if (!device) return;
  SceneFrame scene(*device, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) scene.Draw();
}
// Both sizes draw the same objects, but the second has a quarter of the pixels (518,400 against
// 2,073,600), so comparing them shows how much of the cost follows the pixel count.
BENCHMARK(BM_SceneFrameOffscreen)->Args({kWidth, kHeight})->Args({540, 960})->Unit(benchmark::kMillisecond);

}  // namespace
