/*
 * Paints shapes into a float picture and exports it as 8-bit pixels or a PNG. Both Fill forms end
 * in the same per-pixel loop, which blends with colours already multiplied by their alpha. Rgba8
 * undoes that multiplication, and SavePng copies its result into an SDL surface for SDL_image to
 * write.
 */
#include "art_gen/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace ArtGen {

Color Hex(unsigned rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), premultiplied_(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Canvas::Fill(const Distance& shape, Color color) {
  Fill(shape, [color](Vec2) { return color; });
}

void Canvas::Fill(const Distance& shape, const std::function<Color(Vec2)>& shader) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // Turns distance into edge coverage: 0.5 pixels inside gives 1, exactly on the edge gives
      // 0.5, and 0.5 pixels outside gives 0. The shader is not called for pixels without coverage.
      const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const Color c = shader(p);
      const float a = std::clamp(c.a, 0.0f, 1.0f) * coverage;
      float* dst = &premultiplied_[(static_cast<size_t>(y) * width_ + x) * 4];
      // Each channel keeps the share of the old value that the new paint lets through. Painting
      // alpha 0.5 over alpha 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75.
      dst[0] = c.r * a + dst[0] * (1.0f - a);
      dst[1] = c.g * a + dst[1] * (1.0f - a);
      dst[2] = c.b * a + dst[2] * (1.0f - a);
      dst[3] = a + dst[3] * (1.0f - a);
    }
  }
}

std::vector<unsigned char> Canvas::Rgba8() const {
  std::vector<unsigned char> out(premultiplied_.size());
  const auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (size_t i = 0; i < premultiplied_.size(); i += 4) {
    const float a = premultiplied_[i + 3];
    // Dividing by alpha restores the straight colour; fully transparent pixels are written as
    // black, which avoids a division by zero.
    for (int c = 0; c < 3; ++c) out[i + c] = a > 0.0f ? byte(premultiplied_[i + c] / a) : 0;
    out[i + 3] = byte(a);
  }
  return out;
}

bool SavePng(const Canvas& canvas, const std::string& path, std::string& error) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  const std::vector<unsigned char> pixels = canvas.Rgba8();
  const size_t row = static_cast<size_t>(canvas.Width()) * 4;
  for (int y = 0; y < canvas.Height(); ++y) {
    // Rows are copied one at a time because the surface's pitch may be larger than the tightly
    // packed source row.
    std::memcpy(static_cast<unsigned char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                pixels.data() + y * row, row);
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace ArtGen
