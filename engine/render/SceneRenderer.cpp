/*
 * Drives one frame from the render phase of the loop: pick a clear colour, open the frame at the
 * screen's size, draw each camera's world, then the canvases, and close it. The device is borrowed
 * and is also the source of the text renderer used for layout, so the two are switched together.
 * DrawScene can be used alone inside a frame that the caller has opened and will end.
 */
#include "engine/render/SceneRenderer.h"

#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/WorldDrawer.h"
#include "engine/ui/TextLayoutService.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/Camera.h"

namespace Engine {

namespace {

bool ClearsWithColor(const Camera& camera) {
  return camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
}

// A background's own alpha is ignored, so clearing fully hides what lies beneath.
Color Opaque(Color c) { return {c.r, c.g, c.b, 1.0f}; }

bool CoversFrame(const Rect& rect, const RenderDevice& device) {
  return rect.xMin() <= 0.0f && rect.yMin() <= 0.0f && rect.xMax() >= static_cast<float>(device.frameWidth()) &&
         rect.yMax() >= static_cast<float>(device.frameHeight());
}

void DrawCamera(RenderDevice& device, const Camera& camera, bool first) {
  const Rect viewport = camera.pixelRect();
  // A viewport that covers the whole frame needs no clip, which saves two clip changes in the
  // backend.
  const bool clip = !CoversFrame(viewport, device);
  if (clip) device.PushClipRect(viewport);
  // The first camera paints nothing here, since RenderFrame has already cleared the frame to its
  // colour. Later ones cover only their viewport, over what earlier cameras drew.
  if (!first && ClearsWithColor(camera)) device.DrawQuad(viewport, Opaque(camera.backgroundColor));
  WorldDrawer::Draw(device, camera);
  if (clip) device.PopClipRect();
}

}  // namespace

SceneRenderer& SceneRenderer::Instance() {
  static SceneRenderer instance;
  return instance;
}

// Registration happens on construction, so the first call to Instance is what puts the renderer
// into the loop.
SceneRenderer::SceneRenderer() { Loop::Register(this, LoopOrder::Render); }

void SceneRenderer::SetDevice(RenderDevice* device) {
  device_ = device;
  TextLayoutService::Set(device ? &device->textRenderer() : nullptr);
}

void SceneRenderer::RunPhase(LoopPhase phase) {
  if (phase == LoopPhase::Render) RenderFrame();
}

// Without a device the layout service is left alone, so a text renderer set there by other code
// survives.
void SceneRenderer::Reset() {
  // The device may go with the run: layouts are not left on its text renderer.
  if (device_ != nullptr) TextLayoutService::Set(nullptr);
  device_ = nullptr;
  clearColor_ = Color::black();
}

void SceneRenderer::RenderFrame() {
  if (device_ == nullptr) return;
  const std::vector<Camera*> cameras = Camera::allCameras();
  Color clear = clearColor_;
  // The first camera's colour clears the whole frame, even where its viewport is smaller.
  if (!cameras.empty() && ClearsWithColor(*cameras.front())) clear = Opaque(cameras.front()->backgroundColor);
  device_->BeginFrame(Screen::width(), Screen::height(), clear);
  DrawScene(*device_);
  device_->EndFrame();
}

void SceneRenderer::DrawScene(RenderDevice& device) {
  const std::vector<Camera*> cameras = Camera::allCameras();
  for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(device, *cameras[i], i == 0);
  UiRenderer::Draw(device);
}

}  // namespace Engine
