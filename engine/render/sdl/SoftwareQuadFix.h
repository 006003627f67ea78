#pragma once

#include <vector>

struct SDL_Vertex;

namespace Engine {

// SDL's software renderer draws two triangles that make an axis-aligned
// textured rectangle as one copy of the texture, and gets two cases wrong:
// - when the shared diagonal runs from the top-right to the bottom-left
//   corner it shows a single texel; such pairs (one colour, texture axes
//   along the rectangle) are split along the other diagonal instead, which
//   cannot change the picture;
// - when the texture is turned by a quarter (its axes across the
//   rectangle's) the copy comes out upright; such pairs get one corner moved
//   by a small fraction of a pixel, so that SDL draws the triangles as given.
void FixSoftwareQuads(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

}  // namespace Engine
