#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

// Pixels of one texture in the frame's format (ARGB8888), rows packed.
struct SoftwareTexels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
};

// Draws axis-aligned copies and fills straight into an ARGB8888 surface
// with alpha blending. SDL's software renderer does the same through generic
// blitters and, for smooth scaling, temporary surfaces; here each copy is
// scaled (and tinted) once into an image kept for the next frames, since a
// screen shows the same pieces of art at the same sizes frame after frame,
// and then blended row by row (rows of an opaque image are plainly copied).
// Rectangles are placed as SDL places them (edges truncated to whole pixels).
class SoftwareBlitter {
 public:
  struct Copy {
    SDL_FRect target;
    SDL_Rect source;  // in texels, inside the texture
    bool flipX = false;
    bool flipY = false;
    SDL_Color modulation{255, 255, 255, 255};
    bool smooth = false;  // bilinear; nearest texel otherwise
  };

  // `clip` is in the surface's pixels; null draws up to its edges.
  static void Fill(SDL_Surface& surface, const SDL_Rect* clip, const SDL_FRect& target, SDL_Color color);
  void Blit(SDL_Surface& surface, const SDL_Rect* clip, const SoftwareTexels& texels, const Copy& copy);
  // Drops the images scaled from `texels` (before they change or go away).
  void Forget(const SoftwareTexels& texels);

 private:
  struct Key {
    const SoftwareTexels* texels;
    int sourceX, sourceY, sourceW, sourceH, width, height;
    uint32_t modulation;
    uint8_t flags;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Scaled {
    std::vector<uint32_t> argb;
    bool opaque = false;
  };

  const Scaled& ScaledFor(const SoftwareTexels& texels, const Copy& copy, int width, int height);

  // Kept up to this many pixels in all; then started over.
  static constexpr size_t kKeptPixels = size_t{4} << 20;
  std::unordered_map<Key, Scaled, KeyHash> scaled_;
  size_t keptPixels_ = 0;
};

}  // namespace Engine
