#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "game/ShippedFormTest.h"
#include "render/SaveShot.h"
#include "support/ScopedEnv.h"

namespace Testing {

inline int Distance(Engine::Color32 a, Engine::Color32 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The pixel at x, y counted from the top, as in the saved picture (the
// buffer's rows run from the bottom).
inline Engine::Color32 At(const Engine::PixelBuffer& pixels, int x, int y) {
  return pixels.GetPixel(x, pixels.height - 1 - y);
}

// Pixels in the box far from `ground`: drawn text or art.
inline int Ink(const Engine::PixelBuffer& pixels, int x0, int y0, int x1, int y1, Engine::Color32 ground) {
  int ink = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) ink += Distance(At(pixels, x, y), ground) > 200;
  }
  return ink;
}

// Pixels in the box near `colour`.
inline int Count(const Engine::PixelBuffer& pixels, int x0, int y0, int x1, int y1, Engine::Color32 colour,
                 int tolerance = 120) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) count += Distance(At(pixels, x, y), colour) < tolerance;
  }
  return count;
}

// The game's forms from the shipped templates, table rows, atlases and
// dictionaries, drawn offscreen at 540 x 960 (half the reference canvas).
// The pictures go to the test's data folder and, when LUDO_SHOT_DIR is set,
// there as well, so that they can be looked at.
class FormShot : public ShippedFormTest {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    ShippedFormTest::SetUp();
    std::string error;
    device_ = Engine::SdlRenderDevice::Create({}, error);
    ASSERT_NE(device_, nullptr) << error;
    Engine::Screen::SetSize(kWidth, kHeight);
    Engine::AssetDatabase::SetRenderDevice(device_.get());

    Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
    go->transform()->SetPosition({0, 0, -10});
    camera_ = go->AddComponent<Engine::Camera>();
    camera_->tag = Engine::Camera::kMainTag;
    camera_->backgroundColor = Engine::Color(0.2f, 0.45f, 0.3f, 1.0f);
  }
  void TearDown() override {
    Engine::SceneRenderer::Instance().SetDevice(nullptr);
    Engine::AssetDatabase::UnloadAll();
    Engine::AssetDatabase::SetRenderDevice(nullptr);
    ShippedFormTest::TearDown();
  }

  Engine::PixelBuffer Render(const std::string& file) {
    Engine::SceneRenderer::Instance().SetDevice(device_.get());
    Step();
    SaveShot(*device_, dataDir->path(), file);
    return device_->ReadPixels();
  }

  std::unique_ptr<Engine::SdlRenderDevice> device_;
  Engine::Camera* camera_ = nullptr;
  ScopedEnv noDisplay_{"DISPLAY", std::nullopt};
};

}  // namespace Testing
