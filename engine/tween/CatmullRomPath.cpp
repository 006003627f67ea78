/*
 * Samples a curve through the given points and records the running length at each sample. PointAt
 * uses that table to turn a share of the total length into a segment and a position within it, so
 * equal shares cover roughly equal distances.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace Engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
  if (points_.size() < 2) return;
  // Entry 0 is the start and each sample adds one entry: 3 points at resolution 10 give 21.
  // PointAt relies on this layout.
  lengths_.push_back(0.0f);
  Vector3 previous = points_.front();
  for (size_t segment = 0; segment + 1 < points_.size(); ++segment) {
    for (int step = 1; step <= resolution_; ++step) {
      const Vector3 point = SegmentPoint(segment, static_cast<float>(step) / resolution_);
      length_ += Vector3::Distance(previous, point);
      lengths_.push_back(length_);
      previous = point;
    }
  }
}

Vector3 CatmullRomPath::SegmentPoint(size_t segment, float t) const {
  // The ends get mirrored control points so the curve leaves and meets them
  // in the direction of their neighbours.
  const Vector3& p1 = points_[segment];
  const Vector3& p2 = points_[segment + 1];
  // Mirroring p2 about p1 stands in for the missing neighbour: ends at 0 and 1 give -1.
  const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
  const Vector3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2.0f - p1;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vector3 CatmullRomPath::PointAt(float share) const {
  if (points_.empty()) return Vector3::zero();
  // Written as a negated test so that NaN also lands on the first point.
  if (points_.size() == 1 || !(share > 0.0f)) return points_.front();
  if (share >= 1.0f) return points_.back();
  if (length_ <= 0.0f) return points_.front();
  const float distance = share * length_;
  const auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  // Rounding can leave no entry above the distance; the clamp then picks the last interval, and
  // index - 1 stays valid.
  const size_t index = std::clamp<size_t>(upper - lengths_.begin(), 1, lengths_.size() - 1);
  const float before = lengths_[index - 1];
  const float span = lengths_[index] - before;
  const float within = span > 0.0f ? (distance - before) / span : 0.0f;
  // With resolution 10, index 24 and within 0.5, this gives segment 2, step 3 and t = 0.35.
  const size_t segment = (index - 1) / resolution_;
  const int step = static_cast<int>((index - 1) % resolution_);
  return SegmentPoint(segment, (step + within) / resolution_);
}

}  // namespace Engine
