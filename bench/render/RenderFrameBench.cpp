#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/sdl/SdlRenderDevice.h"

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
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7);
    texture_ = device.CreateTexture(64, 64, pixels).id;
    Engine::TextSettings settings;
    settings.font = {"Noto Sans", 28};
    settings.extents = {400, 0};
    for (int i = 0; i < kTexts; ++i) {
      texts_.push_back(device.textRenderer().Layout("Player " + std::to_string(i) + " rolled a six and moves on", settings));
    }
  }

  void Draw() {
    device_.BeginFrame(kWidth, kHeight, Color::black());
    for (int i = 0; i < kQuads; ++i) {
      const float x = static_cast<float>((i * 97) % (kWidth - 64));
      const float y = static_cast<float>((i * 53) % (kHeight - 64));
      device_.DrawQuad(Rect(x, y, 64, 64), Color(1, 1, 1, 0.8f), texture_);
    }
    for (int i = 0; i < kTexts; ++i) {
      device_.DrawText(texts_[static_cast<size_t>(i)], Rect(40, static_cast<float>(i * 19), 400, 80), Color::white());
    }
    device_.EndFrame();
  }

 private:
  RenderDevice& device_;
  Engine::TextureId texture_ = 0;
  std::vector<Engine::TextLayout> texts_;
};

void BM_FrameHeadless(benchmark::State& state) {
  Engine::HeadlessRenderDevice device;
  FrameScene scene(device);
  for (auto _ : state) scene.Draw();
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMillisecond);

void BM_FrameOffscreen(benchmark::State& state) {
  Engine::Debug::SetConsoleOutput(false);
  std::string error;
  auto device = Engine::SdlRenderDevice::Create({}, error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  FrameScene scene(*device);
  for (auto _ : state) scene.Draw();
}
BENCHMARK(BM_FrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_LayoutTexts(benchmark::State& state) {
  std::string error;
  auto device = Engine::SdlRenderDevice::Create({}, error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  Engine::TextSettings settings;
  settings.font = {"Noto Sans", 28};
  settings.extents = {400, 0};
  for (auto _ : state) {
    for (int i = 0; i < kTexts; ++i) {
      benchmark::DoNotOptimize(device->textRenderer().Layout("Player " + std::to_string(i) + " rolled a six", settings));
    }
  }
}
BENCHMARK(BM_LayoutTexts)->Unit(benchmark::kMillisecond);

}  // namespace
