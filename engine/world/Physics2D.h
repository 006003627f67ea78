#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

class Collider2D;

// Point queries over the enabled 2D colliders of objects active in the scene.
namespace Physics2D {

inline constexpr int kAllLayers = -1;

// Every collider at the point on a layer of the mask, by increasing world z
// (tree order between equal z).
std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
// The first of OverlapPointAll, or nullptr.
Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
// The collider at the point that is drawn on top: the one whose renderer (on
// its object or below it; the topmost one counts) comes last in draw order.
// Colliders without a visible renderer lose to those with one; between them
// the OverlapPoint order holds.
Collider2D* OverlapPointTopmost(Vector2 point, int layerMask = kAllLayers);

}  // namespace Physics2D
}  // namespace Engine
