#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

// The pie of a radial fill in the unit square (0,0)-(1,1): a fan of
// triangles from `pivot` to the square's edge, swept from `startDegrees`
// (0 = +x, counter-clockwise positive) through `sweepDegrees`, clockwise or
// not. Returns the fan's rim points in sweep order; each neighbouring pair
// makes one triangle with the pivot. Empty for a zero sweep.
std::vector<Vector2> RadialFillRim(Vector2 pivot, float startDegrees, float sweepDegrees, bool clockwise);

}  // namespace Engine
