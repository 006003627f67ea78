/*
 * Computes offsets from a point to a segment, tests a circle against a centred rectangle and
 * solves where a constant-speed interceptor meets a moving target. The segment overloads all
 * reduce to the one that takes AP and AB and reports the region, so a change there reaches each of
 * them. The intercept overload with one point runs the two-point solver and drops the later
 * answer.
 */
#include "runtime/util/VectorUtils.h"

#include <cmath>
#include <utility>

namespace QZ {

using Engine::Vector2;
using Engine::Vector3;

Vector3 VectorUtils::PointToSegment(const Vector3& AP, const Vector3& AB) {
  Vector3 offset;
  PointToSegment(AP, AB, offset);
  return offset;
}

int VectorUtils::PointToSegment(const Vector3& AP, const Vector3& AB, Vector3& offset) {
  const float lengthSq = AB.sqrMagnitude();
  if (lengthSq == 0.0f) {
    offset = -AP;
    return 0;
  }
  const float dot = Vector3::Dot(AP, AB);
  if (dot < 0.0f) {
    offset = -AP;
    return -1;
  }
  // AP = (3, 4, 0) and AB = (10, 0, 0) give t = 30 / 100 = 0.3 and the offset (0, -4, 0).
  const float t = dot / lengthSq;
  if (t > 1.0f) {
    offset = AB - AP;
    return 1;
  }
  offset = AB * t - AP;
  return 0;
}

Vector3 VectorUtils::PointToSegment(const Vector3& P, const Vector3& A, const Vector3& B) {
  return PointToSegment(P - A, B - A);
}

int VectorUtils::PointToSegment(const Vector3& P, const Vector3& A, const Vector3& B, Vector3& offset) {
  return PointToSegment(P - A, B - A, offset);
}

bool VectorUtils::CircleAndRectOverlap(const Vector2& RectSize, const Vector2& CircleCenter, float Radius) {
  float a = std::fabs(CircleCenter.x), b = std::fabs(CircleCenter.y);
  float hx = RectSize.x / 2.0f, hy = RectSize.y / 2.0f;
  // Fold the circle centre into the half of the quadrant nearer the x axis
  // (a / b > hx / hy, cross-multiplied so that b = 0 needs no division).
  if (a * hy > hx * b) {
    std::swap(a, b);
    std::swap(hx, hy);
  }
  // After the fold, a < hx means the edge at hy decides; otherwise the corner is nearest. Size 4
  // by 2 with the centre at (3, 0) folds to a = 0, b = 3, hx = 1, hy = 2, so a radius of 1.5
  // overlaps.
  if (a < hx) return b < hy + Radius;
  return Vector2{hx - a, hy - b}.sqrMagnitude() < Radius * Radius;
}

int VectorUtils::PredictionIntercept(const Vector3& Target, const Vector3& Interceptor, const Vector3& TargetSpeed,
                                     float InterceptorSpeed, Vector3& ClosePoint, Vector3& FarPoint) {
  ClosePoint = Vector3::zero();
  FarPoint = Vector3::zero();
  if (InterceptorSpeed <= 0.0f) return 0;
  if (TargetSpeed == Vector3::zero()) {
    ClosePoint = Target;
    return 1;
  }
  // |Target + V t - Interceptor| = s t  <=>  (|V|^2 - s^2) t^2 - 2 (V.D) t + |D|^2 = 0
  const Vector3 D = Interceptor - Target;
  const double a = static_cast<double>(TargetSpeed.sqrMagnitude()) - double{InterceptorSpeed} * InterceptorSpeed;
  const double b = -2.0 * Vector3::Dot(TargetSpeed, D);
  const double c = D.sqrMagnitude();
  const auto pointAt = [&](double t) { return Target + TargetSpeed * static_cast<float>(t); };

  // Equal speeds remove the squared term, leaving b t + c = 0.
  if (a == 0.0) {
    if (b == 0.0) return 0;
    const double t = -c / b;
    if (t <= 0.0) return 0;
    ClosePoint = pointAt(t);
    return 1;
  }
  const double discriminant = b * b - 4.0 * a * c;
  if (discriminant < 0.0) return 0;
  const double root = std::sqrt(discriminant);
  double t1 = (-b - root) / (2.0 * a), t2 = (-b + root) / (2.0 * a);
  // A negative a reverses the roots. D = (-10, 0, 0), target velocity (1, 0, 0) and interceptor
  // speed 2 give a = -3, b = 20, c = 100 and the times -3.33 and 10.
  if (t1 > t2) std::swap(t1, t2);
  int count = 0;
  for (const double t : {t1, t2}) {
    // Times before the start are skipped, and a double root counts once.
    if (t < 0.0 || (count == 1 && t == t1 && t1 == t2)) continue;
    (count == 0 ? ClosePoint : FarPoint) = pointAt(t);
    ++count;
  }
  return count;
}

bool VectorUtils::PredictionIntercept(const Vector3& Target, const Vector3& Interceptor, const Vector3& TargetSpeed,
                                      float InterceptorSpeed, Vector3& InterceptPoint) {
  Vector3 farPoint;
  return PredictionIntercept(Target, Interceptor, TargetSpeed, InterceptorSpeed, InterceptPoint, farPoint) > 0;
}

}  // namespace QZ
