#include "engine/render/sdl/SoftwareGeometry.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether the pair of triangles at indices[at..at+5] makes an axis-aligned
// rectangle; if so, its corners top-left, top-right, bottom-right,
// bottom-left.
bool RectanglePair(const std::vector<SDL_Vertex>& v, const std::vector<int>& indices, size_t at,
                   std::array<int, 4>& corners) {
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
  // Where each corner appears in the first and in the second triangle; a
  // rectangle has all four, and each triangle has three different ones.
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
  std::array<bool, 4> inBoth{};
  for (size_t c = 0; c < 4; ++c) {
    if (inFirst[c] < 0 && inSecond[c] < 0) return false;
    inBoth[c] = inFirst[c] >= 0 && inSecond[c] >= 0;
    corners[c] = inFirst[c] >= 0 ? inFirst[c] : inSecond[c];
  }
  // The two triangles cover it when they share a diagonal and nothing else.
  const int shared = inBoth[0] + inBoth[1] + inBoth[2] + inBoth[3];
  return shared == 2 && ((inBoth[0] && inBoth[2]) || (inBoth[1] && inBoth[3]));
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

void SoftwareGeometry::AddTriangles(std::initializer_list<int> corners) {
  if (steps_.empty() || steps_.back().isRect) steps_.push_back({false, indices_.size(), 0, {}});
  indices_.insert(indices_.end(), corners);
  steps_.back().count += corners.size();
}

void SoftwareGeometry::Plan(std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  indices_.clear();
  steps_.clear();
  std::array<int, 4> c{};
  size_t at = 0;
  for (; at + 3 <= indices.size(); at += 3) {
    if (at + 6 <= indices.size() && RectanglePair(vertices, indices, at, c)) {
      const SDL_Vertex tl = vertices[static_cast<size_t>(c[0])];
      const SDL_Vertex tr = vertices[static_cast<size_t>(c[1])];
      const SDL_Vertex br = vertices[static_cast<size_t>(c[2])];
      const SDL_Vertex bl = vertices[static_cast<size_t>(c[3])];
      const bool oneColour = SameColor(tl.color, tr.color) && SameColor(tl.color, br.color) && SameColor(tl.color, bl.color);
      if (oneColour && TextureAligned(tl, tr, br, bl)) {
        // Both edges go to whole pixels on their own, so rectangles sharing an
        // edge (the slices of a scaled nine-slice image) leave no line between them.
        const float left = std::floor(tl.position.x);
        const float top = std::floor(tl.position.y);
        const SDL_FRect target{left, top, std::floor(br.position.x) - left, std::floor(br.position.y) - top};
        steps_.push_back({true, 0, 0, {target, tl.tex_coord, br.tex_coord, tl.color}});
        at += 3;  // the pair is done
        continue;
      }
      if (oneColour && TextureTurned(tl, tr, br, bl)) {
        const int middle = static_cast<int>(vertices.size());
        vertices.push_back(Middle(tl, br));
        AddTriangles({c[0], c[1], middle, c[1], c[2], middle, c[2], c[3], middle, c[3], c[0], middle});
        at += 3;
        continue;
      }
    }
    AddTriangles({indices[at], indices[at + 1], indices[at + 2]});
  }
}

}  // namespace Engine
