#pragma once

#include "engine/render/FixedAdvanceTextRenderer.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

// A render device that draws nothing: frames, textures (PNG sizes read from
// the file header), clipping and counters work as with a real backend, text
// is measured by the fixed-advance model, and the pixels read back are the
// frame's clear colour.
class HeadlessRenderDevice final : public RenderDevice {
 public:
  TextRenderer& textRenderer() override { return text_; }
  // The clip rectangle the last draw call of the frame would have been cut to.
  std::optional<Rect> lastDrawClip() const { return lastDrawClip_; }

 protected:
  void OnBeginFrame(Color clearColor) override;
  void OnEndFrame() override;
  bool OnCreateTexture(TextureId id, int width, int height, std::span<const uint8_t> rgba) override;
  bool OnLoadTexture(TextureId id, const std::string& path, int& width, int& height) override;
  void OnDestroyTexture(TextureId id) override;
  void OnDrawGeometry(TextureId texture, std::span<const RenderVertex> vertices, std::span<const int> indices) override;
  void OnDrawText(const TextLayout& layout, const Rect& box, Color color) override;
  void OnClipChanged(const std::optional<Rect>& clip) override;
  PixelBuffer OnReadPixels() override;
  bool OnSavePng(const std::string& path) override;

 private:
  FixedAdvanceTextRenderer text_;
  Color clearColor_;
  Color lastClearColor_;
  std::optional<Rect> clip_;
  std::optional<Rect> lastDrawClip_;
  int lastWidth_ = 0;
  int lastHeight_ = 0;
};

}  // namespace Engine
