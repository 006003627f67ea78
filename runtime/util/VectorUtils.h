#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace QZ {

// Segment, circle and intercept geometry.
class VectorUtils {
 public:
  // The offset from a point P to the nearest point of the segment A-B,
  // given AP = P - A and AB = B - A.
  static Engine::Vector3 PointToSegment(const Engine::Vector3& AP, const Engine::Vector3& AB);
  // The same; the result says where the nearest point lies: -1 at A (P is
  // behind A), 1 at B (P is beyond B), 0 between them (or a zero AB).
  static int PointToSegment(const Engine::Vector3& AP, const Engine::Vector3& AB, Engine::Vector3& offset);
  static Engine::Vector3 PointToSegment(const Engine::Vector3& P, const Engine::Vector3& A, const Engine::Vector3& B);
  static int PointToSegment(const Engine::Vector3& P, const Engine::Vector3& A, const Engine::Vector3& B,
                            Engine::Vector3& offset);

  // Whether a rectangle of RectSize centred at the origin and a circle overlap.
  static bool CircleAndRectOverlap(const Engine::Vector2& RectSize, const Engine::Vector2& CircleCenter, float Radius);

  static Engine::Vector3 IgnoreY(const Engine::Vector3& V) { return {V.x, 0.0f, V.z}; }
  static void IgnoreYNonAlloc(Engine::Vector3& V) { V.y = 0.0f; }

  // Where an interceptor starting at Interceptor with speed InterceptorSpeed
  // can meet a target that starts at Target and moves with the velocity
  // TargetSpeed. Answers the number of meeting points (0, 1 or 2), the
  // earlier in ClosePoint and the later in FarPoint (both zero otherwise).
  static int PredictionIntercept(const Engine::Vector3& Target, const Engine::Vector3& Interceptor,
                                 const Engine::Vector3& TargetSpeed, float InterceptorSpeed,
                                 Engine::Vector3& ClosePoint, Engine::Vector3& FarPoint);
  // The earlier meeting point; false when there is none.
  static bool PredictionIntercept(const Engine::Vector3& Target, const Engine::Vector3& Interceptor,
                                  const Engine::Vector3& TargetSpeed, float InterceptorSpeed,
                                  Engine::Vector3& InterceptPoint);
};

}  // namespace QZ
