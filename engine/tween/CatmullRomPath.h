#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

// A Catmull-Rom curve through a list of points, walked at constant speed:
// each segment is measured at `resolution` steps and a share of the path
// maps to the same share of its length.
class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  CatmullRomPath(std::vector<Vector3> points, int resolution);

  // 0 gives the first point and 1 the last one, exactly; shares outside
  // [0, 1] are held at the ends.
  Vector3 PointAt(float share) const;
  float length() const { return length_; }
  const std::vector<Vector3>& points() const { return points_; }

 private:
  Vector3 SegmentPoint(size_t segment, float t) const;

  std::vector<Vector3> points_;
  int resolution_ = 10;
  // Length from the start at each measuring step (segment * resolution + step).
  std::vector<float> lengths_;
  float length_ = 0.0f;
};

}  // namespace Engine
