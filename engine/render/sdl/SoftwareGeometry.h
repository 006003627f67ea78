#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace Engine {

// One axis-aligned rectangle of one colour, in SDL's pixels (y down), with
// the texture coordinates at its top-left and bottom-right corners (either
// may be the larger: the texture is then mirrored).
struct SoftwareRect {
  SDL_FRect target;
  SDL_FPoint uvTopLeft;
  SDL_FPoint uvBottomRight;
  SDL_Color color;
};

// How one geometry call is drawn on SDL's software renderer, whose triangle
// fill is slow and gets two kinds of textured rectangle wrong (a shared
// diagonal from the top-right to the bottom-left corner shows a single
// texel; a texture turned by a quarter comes out upright):
// - a pair of triangles making an axis-aligned rectangle of one colour that
//   shows the texture upright or mirrored becomes a copy (a fill without
//   texture);
// - such a pair showing the texture turned by a quarter becomes four
//   triangles around the middle, which SDL draws as given;
// - every other triangle stays as it is.
// The steps keep the drawing order of the call.
class SoftwareGeometry {
 public:
  struct Step {
    bool isRect = false;
    size_t first = 0;  // triangles: a run of `indices`
    size_t count = 0;
    SoftwareRect rect;
  };

  // May add vertices (the middles of turned rectangles).
  void Plan(std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

  const std::vector<int>& indices() const { return indices_; }
  const std::vector<Step>& steps() const { return steps_; }

 private:
  void AddTriangles(std::initializer_list<int> corners);

  std::vector<int> indices_;
  std::vector<Step> steps_;
};

}  // namespace Engine
