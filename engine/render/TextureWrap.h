#pragma once

#include <vector>

#include "engine/render/RenderVertex.h"

namespace Engine {

// What a texture shows beyond its 0..1 coordinates.
enum class TextureWrap {
  Clamp,   // its edge pixels stretch outwards
  Repeat,  // it tiles endlessly
};

// Render backends take texture coordinates in 0..1 only. This cuts every
// triangle whose coordinates leave that range along the texture's tile edges
// and maps each piece back into 0..1 as `wrap` says, so that offset and
// scaled textures look the same on every backend. Triangles inside the
// range pass unchanged; vertices are taken three by three without indices.
void WrapTextureCoordinates(std::vector<RenderVertex>& vertices, std::vector<int>& indices, TextureWrap wrap);

}  // namespace Engine
