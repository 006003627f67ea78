/*
 * Stands in for a drawing backend by recording what the base class passes to its hooks. Clip
 * changes are remembered, and each draw copies the current clip, so a test can ask where the last
 * draw would have been cut. The frame's colour and size are kept at its end for reading back.
 */
#include "engine/render/HeadlessRenderDevice.h"

#include "engine/core/Debug.h"
#include "engine/render/PngInfo.h"

namespace Engine {

void HeadlessRenderDevice::OnBeginFrame(Color clearColor) {
  clearColor_ = clearColor;
  // Until something is drawn, the new frame reports no clip.
  lastDrawClip_.reset();
}

void HeadlessRenderDevice::OnEndFrame() {
  // Copied at the end because the next BeginFrame changes the live values, while a read back must
  // still describe the last finished frame.
  lastClearColor_ = clearColor_;
  lastWidth_ = frameWidth();
  lastHeight_ = frameHeight();
}

bool HeadlessRenderDevice::OnCreateTexture(TextureId, int, int, std::span<const uint8_t>) { return true; }

bool HeadlessRenderDevice::OnLoadTexture(TextureId, const std::string& path, int& width, int& height) {
  const std::optional<PngSize> size = ReadPngSize(path);
  if (!size) return false;
  width = size->width;
  height = size->height;
  return true;
}

void HeadlessRenderDevice::OnDestroyTexture(TextureId) {}

void HeadlessRenderDevice::OnDrawGeometry(TextureId, std::span<const RenderVertex>, std::span<const int>) {
  lastDrawClip_ = clip_;
}

void HeadlessRenderDevice::OnDrawText(const TextLayout&, const Rect&, Color) { lastDrawClip_ = clip_; }

void HeadlessRenderDevice::OnClipChanged(const std::optional<Rect>& clip) { clip_ = clip; }

PixelBuffer HeadlessRenderDevice::OnReadPixels() { return PixelBuffer(lastWidth_, lastHeight_, lastClearColor_); }

bool HeadlessRenderDevice::OnSavePng(const std::string& path) {
  Debug::LogError("HeadlessRenderDevice draws no pixels; screenshot \"" + path + "\" not written");
  return false;
}

}  // namespace Engine
