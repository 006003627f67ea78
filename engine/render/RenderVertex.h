#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

// One corner of a triangle handed to the render device.
// position: screen pixels, (0,0) at the bottom-left corner, y up.
// uv: texture coordinates, (0,0) at the bottom-left of the texture, (1,1) top-right.
struct RenderVertex {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;
};

}  // namespace Engine
