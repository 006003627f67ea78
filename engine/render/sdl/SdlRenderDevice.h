#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/SdlTextRenderer.h"
#include "engine/render/sdl/SoftwareBlitter.h"
#include "engine/render/sdl/SoftwareGeometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;

namespace Engine {

// The SDL2 render device. Every frame is drawn into a texture of the frame's
// size (which also keeps it for ReadPixels); a windowed device then shows
// that texture scaled to the window. The offscreen device draws with SDL's
// software renderer and needs no display at all: a frame that fits its
// surface (of the options' size) is drawn straight into it, the copies and
// fills by our own blitter.
class SdlRenderDevice final : public RenderDevice {
 public:
  struct Options {
    bool windowed = false;
    std::string title = "Ludo";
    int width = 540;  // window size; portrait by default
    int height = 960;
    bool resizable = true;
    std::vector<std::string> fontDirectories = {"/usr/share/fonts/truetype/noto"};
  };

  // nullptr when the device cannot be made; `error` then says why (for a
  // window without a display: the message of NoDisplayMessage).
  static std::unique_ptr<SdlRenderDevice> Create(const Options& options, std::string& error);
  // What the program prints when it cannot open a window.
  static std::string NoDisplayMessage(const std::string& reason);

  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  bool isWindowed() const { return window_ != nullptr; }
  // The size frames should be drawn at: the window's size in pixels, or the
  // options' size offscreen.
  void OutputSize(int& width, int& height) const;
  // The window's size in the units of mouse positions (differs from the pixel size on high-density screens).
  void WindowSize(int& width, int& height) const;
  SDL_Window* window() const { return window_; }

  TextRenderer& textRenderer() override { return *text_; }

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
  SdlRenderDevice() = default;
  bool AddTexture(TextureId id, SDL_Texture* texture);
  // One rectangle of a geometry call on the software renderer, as a copy
  // of the texture (or a fill without one).
  void DrawSoftwareRect(TextureId id, SDL_Texture* texture, const SoftwareRect& rect);
  // The texture's pixels kept for the blitter; null when not kept.
  const SoftwareTexels* Texels(TextureId id) const;
  void KeepTexels(TextureId id, int width, int height, const void* argb, int pitch);

  Options options_;
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* offscreenSurface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  int frameTextureWidth_ = 0;
  int frameTextureHeight_ = 0;
  bool clipEmpty_ = false;
  // The frame is drawn into offscreenSurface_ itself; its copies and fills by the blitter.
  bool directFrame_ = false;
  std::optional<SDL_Rect> clip_;
  std::unordered_map<TextureId, SoftwareTexels> texels_;
  SoftwareBlitter blitter_;
  bool softwareRenderer_ = false;
  std::unordered_map<TextureId, SDL_Texture*> textures_;
  std::vector<SDL_Vertex> vertexScratch_;
  std::vector<int> indexScratch_;
  SoftwareGeometry software_;
  std::unique_ptr<SdlTextRenderer> text_;
};

}  // namespace Engine
