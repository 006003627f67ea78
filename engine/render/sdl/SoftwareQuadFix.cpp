#include "engine/render/sdl/SoftwareQuadFix.h"

#include <SDL.h>

#include <array>

namespace Engine {

namespace {

bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The pair of triangles at indices[at..at+5] as the corners top-left,
// top-right, bottom-right, bottom-left, when it is a rectangle split along
// the top-right to bottom-left diagonal with uniform colour and aligned UVs.
bool BadDiagonalQuad(const std::vector<SDL_Vertex>& v, const std::vector<int>& indices, size_t at,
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
  // The shared diagonal must be top-right (1) and bottom-left (3).
  if (inFirst[1] < 0 || inSecond[1] < 0 || inFirst[3] < 0 || inSecond[3] < 0) return false;
  if (inFirst[0] >= 0 && inSecond[0] >= 0) return false;
  for (size_t c = 0; c < 4; ++c) corners[c] = inFirst[c] >= 0 ? inFirst[c] : inSecond[c];
  for (int c : corners) {
    if (c < 0) return false;
  }
  const auto& tl = v[static_cast<size_t>(corners[0])];
  const auto& tr = v[static_cast<size_t>(corners[1])];
  const auto& br = v[static_cast<size_t>(corners[2])];
  const auto& bl = v[static_cast<size_t>(corners[3])];
  if (!SameColor(tl.color, tr.color) || !SameColor(tl.color, br.color) || !SameColor(tl.color, bl.color)) return false;
  return tl.tex_coord.y == tr.tex_coord.y && bl.tex_coord.y == br.tex_coord.y && tl.tex_coord.x == bl.tex_coord.x &&
         tr.tex_coord.x == br.tex_coord.x;
}

}  // namespace

void FixSoftwareQuadDiagonals(const std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  std::array<int, 4> c{};
  for (size_t at = 0; at + 6 <= indices.size(); at += 3) {
    if (!BadDiagonalQuad(vertices, indices, at, c)) continue;
    const std::array<int, 6> fixed = {c[0], c[1], c[2], c[0], c[2], c[3]};
    for (size_t k = 0; k < 6; ++k) indices[at + k] = fixed[k];
    at += 3;  // the pair is done
  }
}

}  // namespace Engine
