#pragma once

#include <functional>
#include <vector>

namespace ArtGen {

struct Vec2 {
  float x = 0, y = 0;
};

// A shape as a signed distance from a point, in pixels: negative inside,
// zero on the edge.
using Distance = std::function<float(Vec2)>;

Distance Circle(Vec2 centre, float radius);
Distance Ellipse(Vec2 centre, Vec2 radii);
Distance RoundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius);
// A stroke from a to b with round caps.
Distance Segment(Vec2 a, Vec2 b, float halfWidth);
// Any simple polygon, points in order.
Distance Polygon(std::vector<Vec2> points);
// A star with `points` tips, the first tip straight up.
Distance Star(Vec2 centre, float outerRadius, float innerRadius, int points);

Distance Union(Distance a, Distance b);
// Union with the seam rounded over about `k` pixels.
Distance SmoothUnion(Distance a, Distance b, float k);
Distance Intersect(Distance a, Distance b);
Distance Subtract(Distance a, Distance b);
// The shape grown by `pixels` (negative shrinks it).
Distance Grow(Distance a, float pixels);
// A band of `halfWidth` on each side of the shape's edge.
Distance Outline(Distance a, float halfWidth);

}  // namespace ArtGen
