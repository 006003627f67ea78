/*
 * Builds shapes as functions that return a signed distance, and combines them by wrapping one
 * function in another. Nothing is measured until the result is called with a point. The lambdas
 * capture by value, so a shape stays usable after its arguments are gone.
 */
#include "art_gen/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace ArtGen {

namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

Distance Circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return Length(p.x - centre.x, p.y - centre.y) - radius; };
}

// The usual close estimate of an ellipse's distance: exact on the axes and
// good enough elsewhere for a one-pixel edge.
Distance Ellipse(Vec2 centre, Vec2 radii) {
  return [=](Vec2 p) {
    const float x = p.x - centre.x;
    const float y = p.y - centre.y;
    const float k0 = Length(x / radii.x, y / radii.y);
    const float k1 = Length(x / (radii.x * radii.x), y / (radii.y * radii.y));
    // At the centre k1 is 0 and the quotient would be 0 / 0, so the smaller radius is returned,
    // negated because the point is inside.
    return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
  };
}

Distance RoundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius) {
  return [=](Vec2 p) {
    const float qx = std::abs(p.x - centre.x) - halfSize.x + cornerRadius;
    const float qy = std::abs(p.y - centre.y) - halfSize.y + cornerRadius;
    // The first term is the distance outside the inset box, the second the negative depth inside
    // it; at most one of them is nonzero.
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
  };
}

Distance Segment(Vec2 a, Vec2 b, float halfWidth) {
  return [=](Vec2 p) {
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float wx = p.x - a.x, wy = p.y - a.y;
    // The clamp keeps the nearest point between a and b, which makes the caps round. a and b must
    // differ, since their squared distance is the divisor.
    const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    return Length(wx - ex * t, wy - ey * t) - halfWidth;
  };
}

// Nearest edge for the size, crossings of a ray for the sign.
Distance Polygon(std::vector<Vec2> points) {
  return [points = std::move(points)](Vec2 p) {
    float nearest = INFINITY;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vec2 a = points[i], b = points[j];
      const float ex = b.x - a.x, ey = b.y - a.y;
      const float wx = p.x - a.x, wy = p.y - a.y;
      const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
      nearest = std::min(nearest, Length(wx - ex * t, wy - ey * t));
      // An edge counts only when its ends lie on different sides of the ray's height, so a level
      // edge never reaches the division by ey.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ex / ey) inside = !inside;
    }
    return inside ? -nearest : nearest;
  };
}

Distance Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
    const float radius = i % 2 == 0 ? outerRadius : innerRadius;
    corners.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
  }
  return Polygon(std::move(corners));
}

Distance Union(Distance a, Distance b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Distance SmoothUnion(Distance a, Distance b, float k) {
  return [=](Vec2 p) {
    const float da = a(p), db = b(p);
    // h is 1 where both distances are equal and 0 once they differ by k, so the seam gains at most
    // k / 4: 2.5 pixels for k = 10.
    const float h = std::max(k - std::abs(da - db), 0.0f) / k;
    return std::min(da, db) - h * h * k * 0.25f;
  };
}

Distance Intersect(Distance a, Distance b) {
  return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Distance Subtract(Distance a, Distance b) {
  return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}

Distance Grow(Distance a, float pixels) {
  return [=](Vec2 p) { return a(p) - pixels; };
}

Distance Outline(Distance a, float halfWidth) {
  return [=](Vec2 p) { return std::abs(a(p)) - halfWidth; };
}

}  // namespace ArtGen
