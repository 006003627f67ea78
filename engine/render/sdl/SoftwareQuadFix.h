#pragma once

#include <vector>

struct SDL_Vertex;

namespace Engine {

// SDL's software renderer draws two triangles that make an axis-aligned
// textured rectangle as one copy, but gets the texture wrong when the shared
// diagonal runs from the top-right to the bottom-left corner (it shows a
// single texel). This rewrites such pairs, where doing so cannot change the
// picture (one colour, texture axes aligned with the rectangle), to split
// along the other diagonal.
void FixSoftwareQuadDiagonals(const std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

}  // namespace Engine
