#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderVertex.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"

namespace Engine {

using TextureId = uint32_t;  // 0 is no texture

struct TextureInfo {
  TextureId id = 0;
  int width = 0;
  int height = 0;

  explicit operator bool() const { return id != 0; }
};

// What was drawn in the current frame (or the last one, after EndFrame).
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int textRuns = 0;
};

// Draws one frame at a time in screen pixels: (0,0) is the bottom-left
// corner, y goes up. The public calls check their input and keep the state
// every backend shares (frame size, textures, clip stack, counters); the
// backends do the drawing in the On* hooks. A call that cannot be honoured
// is logged and dropped.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // --- Frame
  void BeginFrame(int width, int height, Color clearColor);
  void EndFrame();
  bool inFrame() const { return inFrame_; }
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }
  const RenderStats& stats() const { return stats_; }

  // --- Textures. Pixels are RGBA rows from the top row down.
  TextureInfo CreateTexture(int width, int height, std::span<const uint8_t> rgba);
  TextureInfo LoadTexture(const std::string& pngPath);
  void DestroyTexture(TextureId id);
  std::optional<TextureInfo> FindTexture(TextureId id) const;
  size_t textureCount() const { return textures_.size(); }

  // --- Drawing
  // Triangles with per-vertex colour and UVs; texture 0 draws plain colour.
  // Without indices the vertices are taken three by three.
  void DrawGeometry(TextureId texture, std::span<const RenderVertex> vertices, std::span<const int> indices = {});
  // An axis-aligned rectangle; uv is the part of the texture it shows.
  void DrawQuad(const Rect& rect, Color color, TextureId texture = 0, const Rect& uv = Rect(0, 0, 1, 1));
  // Draws a laid-out text in its box (screen pixels, lower-left corner and size).
  void DrawText(const TextLayout& layout, const Rect& box, Color color);

  // --- Clipping: each pushed rectangle is intersected with the one below it.
  void PushClipRect(const Rect& rect);
  void PopClipRect();
  std::optional<Rect> clipRect() const;

  // --- Text
  virtual TextRenderer& textRenderer() = 0;

  // --- Read back the last finished frame
  PixelBuffer ReadPixels();
  bool SavePng(const std::string& path);

 protected:
  virtual void OnBeginFrame(Color clearColor) = 0;
  virtual void OnEndFrame() = 0;
  virtual bool OnCreateTexture(TextureId id, int width, int height, std::span<const uint8_t> rgba) = 0;
  // Sets the texture's size on success.
  virtual bool OnLoadTexture(TextureId id, const std::string& path, int& width, int& height) = 0;
  virtual void OnDestroyTexture(TextureId id) = 0;
  virtual void OnDrawGeometry(TextureId texture, std::span<const RenderVertex> vertices, std::span<const int> indices) = 0;
  virtual void OnDrawText(const TextLayout& layout, const Rect& box, Color color) = 0;
  virtual void OnClipChanged(const std::optional<Rect>& clip) = 0;
  virtual PixelBuffer OnReadPixels() = 0;
  virtual bool OnSavePng(const std::string& path) = 0;

 private:
  bool CheckInFrame(const char* what) const;
  TextureId NextTextureId();

  bool inFrame_ = false;
  bool frameDone_ = false;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  RenderStats stats_;
  std::vector<Rect> clipStack_;
  std::unordered_map<TextureId, TextureInfo> textures_;
  TextureId lastTextureId_ = 0;
};

}  // namespace Engine
