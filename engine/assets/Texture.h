#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

// An image: its size in pixels, the backend texture that shows it (0 when no
// render device decoded it, as in headless runs) and, when code made it from
// pixels, those pixels. Sprites cut rectangles out of it.
class Texture final : public Object {
 public:
  Texture(int width, int height) : width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }

  TextureId textureId() const { return textureId_; }
  void SetTextureId(TextureId id) { textureId_ = id; }

  // The file it was read from ("" for textures made in code).
  const std::string& sourcePath() const { return sourcePath_; }
  void SetSourcePath(std::string path) { sourcePath_ = std::move(path); }

  // Pixels kept on the CPU side, when there are any.
  const PixelBuffer* pixels() const { return pixels_ ? &*pixels_ : nullptr; }
  // Takes the buffer's size as the texture's size.
  void SetPixels(PixelBuffer pixels);

 private:
  int width_;
  int height_;
  TextureId textureId_ = 0;
  std::string sourcePath_;
  std::optional<PixelBuffer> pixels_;
};

}  // namespace Engine
