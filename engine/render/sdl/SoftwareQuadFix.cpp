#include "engine/render/sdl/SoftwareQuadFix.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace Engine {

namespace {

bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether the pair of triangles at indices[at..at+5] makes an axis-aligned
// rectangle; if so, its corners top-left, top-right, bottom-right,
// bottom-left, and whether the shared diagonal runs from the top-right to the
// bottom-left corner.
bool RectanglePair(const std::vector<SDL_Vertex>& v, const std::vector<int>& indices, size_t at,
                   std::array<int, 4>& corners, bool& risingDiagonal) {
  float x0 = v[static_cast<size_t>(indices[at])].position.x;
  float x1 = x0;
  float y0 = v[static_cast<size_t>(indices[at])].position.y;
  float y1 = y0;
  for (size_t k = at; k < at + 6; ++k) {
    const SDL_FPoint& p = v[static_cast<size_t>(indices[k])].position;
    x0 = SDL_min(x0, p.x);
    x1 = SDL_max(x1, p.x);
    y0 = SDL_min(y0, p.y);
    y1 = SDL_max(y1, p.y);
  }
  if (x0 == x1 || y0 == y1) return false;
  const std::array<SDL_FPoint, 4> wanted = {SDL_FPoint{x0, y0}, SDL_FPoint{x1, y0}, SDL_FPoint{x1, y1}, SDL_FPoint{x0, y1}};
  // Where each corner appears in the first and in the second triangle.
  std::array<int, 4> inFirst{-1, -1, -1, -1};
  std::array<int, 4> inSecond{-1, -1, -1, -1};
  for (size_t k = at; k < at + 6; ++k) {
    const SDL_FPoint& p = v[static_cast<size_t>(indices[k])].position;
    bool isCorner = false;
    for (size_t c = 0; c < 4; ++c) {
      if (!SamePoint(p, wanted[c])) continue;
      (k < at + 3 ? inFirst : inSecond)[c] = indices[k];
      isCorner = true;
    }
    if (!isCorner) return false;
  }
  for (size_t c = 0; c < 4; ++c) corners[c] = inFirst[c] >= 0 ? inFirst[c] : inSecond[c];
  for (int c : corners) {
    if (c < 0) return false;
  }
  risingDiagonal = inFirst[1] >= 0 && inSecond[1] >= 0 && inFirst[3] >= 0 && inSecond[3] >= 0;
  return true;
}

// Texture axes along the rectangle's axes (upright, mirrored or upside down).
bool TextureAligned(const SDL_Vertex& tl, const SDL_Vertex& tr, const SDL_Vertex& br, const SDL_Vertex& bl) {
  return tl.tex_coord.y == tr.tex_coord.y && bl.tex_coord.y == br.tex_coord.y && tl.tex_coord.x == bl.tex_coord.x &&
         tr.tex_coord.x == br.tex_coord.x;
}

// Texture axes across the rectangle's axes (a quarter turn either way).
bool TextureTurned(const SDL_Vertex& tl, const SDL_Vertex& tr, const SDL_Vertex& br, const SDL_Vertex& bl) {
  return tl.tex_coord.x == tr.tex_coord.x && bl.tex_coord.x == br.tex_coord.x && tl.tex_coord.y == bl.tex_coord.y &&
         tr.tex_coord.y == br.tex_coord.y && tl.tex_coord.x != bl.tex_coord.x;
}

// The rectangle's middle: the mean of its corners, texture position included.
SDL_Vertex Middle(const SDL_Vertex& tl, const SDL_Vertex& br) {
  SDL_Vertex m = tl;
  m.position = {(tl.position.x + br.position.x) * 0.5f, (tl.position.y + br.position.y) * 0.5f};
  m.tex_coord = {(tl.tex_coord.x + br.tex_coord.x) * 0.5f, (tl.tex_coord.y + br.tex_coord.y) * 0.5f};
  return m;
}

}  // namespace

void FixSoftwareQuads(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  std::vector<int> fixed;
  fixed.reserve(indices.size());
  std::array<int, 4> c{};
  bool rising = false;
  size_t at = 0;
  for (; at + 6 <= indices.size(); at += 3) {
    if (!RectanglePair(vertices, indices, at, c, rising)) {
      fixed.insert(fixed.end(), indices.begin() + static_cast<long>(at), indices.begin() + static_cast<long>(at) + 3);
      continue;
    }
    const SDL_Vertex tl = vertices[static_cast<size_t>(c[0])];
    const SDL_Vertex tr = vertices[static_cast<size_t>(c[1])];
    const SDL_Vertex br = vertices[static_cast<size_t>(c[2])];
    const SDL_Vertex bl = vertices[static_cast<size_t>(c[3])];
    const bool oneColour = SameColor(tl.color, tr.color) && SameColor(tl.color, br.color) && SameColor(tl.color, bl.color);
    if (TextureTurned(tl, tr, br, bl) && oneColour) {
      // Four triangles around the middle are no rectangle to SDL, so it
      // draws them as given instead of copying the texture upright.
      const int middle = static_cast<int>(vertices.size());
      vertices.push_back(Middle(tl, br));
      fixed.insert(fixed.end(), {c[0], c[1], middle, c[1], c[2], middle, c[2], c[3], middle, c[3], c[0], middle});
    } else if (rising && TextureAligned(tl, tr, br, bl) && oneColour) {
      fixed.insert(fixed.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
    } else {
      fixed.insert(fixed.end(), indices.begin() + static_cast<long>(at), indices.begin() + static_cast<long>(at) + 3);
      continue;
    }
    at += 3;  // the pair is done
  }
  fixed.insert(fixed.end(), indices.begin() + static_cast<long>(std::min(at, indices.size())), indices.end());
  indices = std::move(fixed);
}

}  // namespace Engine
