// UIUtils: captures of the drawn screen and small layout helpers.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/assets/Texture.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/WorldDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/FileUtils.h"
#include "runtime/util/PngFile.h"

namespace QZ {

namespace {

// The pixels of a rectangle (screen pixels, origin bottom-left) of `frame`,
// rows from the top; empty for an empty frame.
Engine::PixelBuffer Cut(const Engine::PixelBuffer& frame, int x, int y, int width, int height) {
  if (frame.empty() || width <= 0 || height <= 0) return {};
  Engine::PixelBuffer out(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const Engine::Color32 c = frame.GetPixel(x + column, y + height - 1 - row);
      uint8_t* p = &out.rgba[(static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = 255;  // the capture has no alpha
    }
  }
  return out;
}

// The same of the last frame the device drew.
Engine::PixelBuffer ReadScreen(int x, int y, int width, int height) {
  Engine::RenderDevice* device = Engine::SceneRenderer::Instance().device();
  if (device == nullptr || width <= 0 || height <= 0) return {};
  return Cut(device->ReadPixels(), x, y, width, height);
}

// Writes a capture under "CacheImage" and logs `what` with its path.
void SaveCapture(const Engine::PixelBuffer& pixels, const std::string& name, const std::string& what) {
  const std::string path = FileUtils::GetReadWritePath("CacheImage") + name + ".png";
  if (PngFile::WriteRgb(path, pixels))
    QZDebug::Log(what + path, "FFCC00");
  else
    QZDebug::LogError("cannot write the capture " + path);
}

}  // namespace

std::unique_ptr<Engine::Texture> UIUtils::CaptureScreenShot(const Engine::Rect& rect, const std::string& name) {
  return CaptureScreenShot(rect, true, name);
}

std::unique_ptr<Engine::Texture> UIUtils::CaptureScreenShot(const Engine::Rect& rect, bool isSave,
                                                            const std::string& name) {
  const int width = static_cast<int>(rect.width);
  const int height = static_cast<int>(rect.height);
  Engine::PixelBuffer pixels =
      ReadScreen(static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)), width, height);
  if (pixels.empty()) {
    QZDebug::LogWarning("CaptureScreenShot: no drawn frame to capture");
    return nullptr;
  }
  auto texture = std::make_unique<Engine::Texture>(width, height);
  if (isSave) SaveCapture(pixels, name, "截屏了一张图片: ");
  texture->SetPixels(std::move(pixels));
  return texture;
}

std::unique_ptr<Engine::Texture> UIUtils::CaptureCamera(const Engine::Camera& camera, const Engine::Rect& rect,
                                                        const std::string& name) {
  Engine::RenderDevice* device = Engine::SceneRenderer::Instance().device();
  if (device == nullptr || device->inFrame()) {
    QZDebug::LogWarning("CaptureCamera: no render device free to draw the camera");
    return nullptr;
  }
  device->BeginFrame(Engine::Screen::width(), Engine::Screen::height(), camera.backgroundColor);
  Engine::WorldDrawer::Draw(*device, camera);
  device->EndFrame();
  const int width = static_cast<int>(rect.width);
  const int height = static_cast<int>(rect.height);
  Engine::PixelBuffer pixels = Cut(device->ReadPixels(), static_cast<int>(std::floor(rect.x)),
                                   static_cast<int>(std::floor(rect.y)), width, height);
  if (pixels.empty()) return nullptr;
  SaveCapture(pixels, name, "截屏了一张照片: ");
  auto texture = std::make_unique<Engine::Texture>(width, height);
  texture->SetPixels(std::move(pixels));
  return texture;
}

Engine::Task UIUtils::CaptureScreenShot(Engine::Ref<Engine::RectTransform> rect, std::string name) {
  co_await Engine::EndOfFrame{};
  if (!rect) co_return;
  CaptureScreenShot(GetScreenCoordinates(*rect, GameEntryBase::UICamera()), name);
}

Engine::Rect UIUtils::GetScreenCoordinates(const Engine::RectTransform& rect, const Engine::Camera* camera) {
  Engine::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  Engine::Vector3 bottomLeft = corners[0];
  Engine::Vector3 topRight = corners[2];
  if (camera != nullptr) {
    bottomLeft = camera->WorldToScreenPoint(bottomLeft);
    topRight = camera->WorldToScreenPoint(topRight);
  }
  return Engine::Rect(bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y);
}

float UIUtils::GetTextWidth(Engine::Text* text, bool isSplit) {
  if (text == nullptr) return 0.0f;
  const std::string shown = text->text();
  std::string run = shown;
  if (isSplit) {
    run = run.substr(0, run.find('\n'));
  } else {
    std::erase(run, '\n');
  }
  // The label measures its own text in its font and size, as one line.
  text->SetText(run);
  const float width = text->preferredWidth();
  text->SetText(shown);
  return width;
}

float UIUtils::GetHeightScale() {
  const int height = Engine::Screen::height();
  return height >= 1920 ? static_cast<float>(height) / 1920.0f : 1.0f;
}

void UIUtils::SetParticleOrder(const Engine::Transform& transform, Engine::GameObject& target, int offset) {
  const Engine::Canvas* canvas = transform.gameObject()->GetComponentInParent<Engine::Canvas>(true);
  SetParticleOrder(target, canvas != nullptr ? canvas->sortingOrder() : 0, offset);
}

void UIUtils::SetParticleOrder(Engine::GameObject& target, int order, int offset) {
  for (Engine::ParticleSystemRenderer* renderer : target.GetComponentsInChildren<Engine::ParticleSystemRenderer>(true))
    renderer->SetSortingOrder(order + offset);
}

}  // namespace QZ
