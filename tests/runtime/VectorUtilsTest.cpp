/*
 * Checks the geometry helpers against cases small enough to work out by hand. The segment and
 * circle tests run a table through one loop, with a text that names the failing row; the intercept
 * test calls its function step by step and reuses the same two output points, so a later call also
 * shows what happens to earlier results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/util/VectorUtils.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using QZ::VectorUtils;

// Compares with a tolerance per component, since the results pass through float divisions and
// roots. A mismatch does not end the test, so later cases still run.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(VectorUtilsTest, OffsetToTheNearestPointOfASegment) {
  const Vector3 A{0, 0, 0}, B{10, 0, 0};
  struct Case {
    const char* what;
    Vector3 P, A, B;
    int where;
    Vector3 offset;
  };
  // The offset leads from P to the nearest point. For P = (-3, 4, 0) that point is A, giving (3,
  // -4, 0) and the code -1; past B the code is 1, otherwise 0. The zero segment has no direction
  // to project on, so the offset simply leads to A.
  for (const Case& c : std::vector<Case>{{"behind A", {-3, 4, 0}, A, B, -1, {3, -4, 0}},
                                         {"beyond B", {13, 4, 0}, A, B, 1, {-3, -4, 0}},
                                         {"beside the segment", {4, 5, 0}, A, B, 0, {0, -5, 0}},
                                         {"on the segment", {7, 0, 0}, A, B, 0, {0, 0, 0}},
                                         {"zero segment", {1, 2, 3}, A, A, 0, {-1, -2, -3}}}) {
    Vector3 offset;
    EXPECT_EQ(VectorUtils::PointToSegment(c.P, c.A, c.B, offset), c.where) << c.what;
    ExpectNear(offset, c.offset, c.what);
    // The overload without the output argument must agree with the first.
    ExpectNear(VectorUtils::PointToSegment(c.P, c.A, c.B), c.offset, c.what);
  }
}

TEST(VectorUtilsTest, CircleAgainstACentredRectangle) {
  const Vector2 size{4, 2};  // half sizes 2 and 1
  struct Case {
    const char* what;
    Vector2 centre;
    float radius;
    bool overlap;
  };
  // The nearest corner is (2, 1). From (2.5, 1.5) it is about 0.71 away, within 0.8; from (2.7,
  // 1.7) it is about 0.99 away. In the latter case the circle's bounding box still overlaps the
  // rectangle, so comparing x and y separately would be wrong.
  for (const Case& c : std::vector<Case>{{"inside", {0.5f, 0.2f}, 0.1f, true},
                                         {"touching the long side", {0, 1.9f}, 1.0f, true},
                                         {"clear of the long side", {0, 2.1f}, 1.0f, false},
                                         {"on the x axis, reaching the short side", {2.9f, 0}, 1.0f, true},
                                         {"on the x axis, clear of it", {3.1f, 0}, 1.0f, false},
                                         {"near the corner", {2.5f, 1.5f}, 0.8f, true},
                                         {"off the corner", {2.7f, 1.7f}, 0.8f, false},
                                         {"mirrored quadrant", {-2.5f, -1.5f}, 0.8f, true}}) {
    EXPECT_EQ(VectorUtils::CircleAndRectOverlap(size, c.centre, c.radius), c.overlap) << c.what;
  }
}

TEST(VectorUtilsTest, InterceptPoints) {
  // The arguments are the target's position, the interceptor's position, the target's velocity and
  // the interceptor's speed. The return value is the number of meeting points.
  Vector3 close, far;
  // A standing target is met where it stands.
  EXPECT_EQ(VectorUtils::PredictionIntercept({3, 4, 0}, {0, 0, 0}, {0, 0, 0}, 1.0f, close, far), 1);
  ExpectNear(close, {3, 4, 0}, "standing target");
  // Equal speeds, head on: they meet half way.
  EXPECT_EQ(VectorUtils::PredictionIntercept({0, 0, 0}, {10, 0, 0}, {1, 0, 0}, 1.0f, close, far), 1);
  ExpectNear(close, {5, 0, 0}, "equal speeds");
  // Equal speeds, running away: never.
  EXPECT_EQ(VectorUtils::PredictionIntercept({0, 0, 0}, {10, 0, 0}, {-1, 0, 0}, 1.0f, close, far), 0);
  // A faster interceptor from the side: one future meeting.
  EXPECT_EQ(VectorUtils::PredictionIntercept({0, 0, 0}, {0, 10, 0}, {1, 0, 0}, 2.0f, close, far), 1);
  // The target moves at speed 1 along x, so close.x is also the travel time, and the interceptor
  // must cover 2 * close.x in it.
  EXPECT_NEAR(Vector3::Distance(close, {0, 10, 0}), 2.0f * close.x, 1e-3f);
  // A faster target passing by: it can be met twice, the earlier first.
  EXPECT_EQ(VectorUtils::PredictionIntercept({0, 0, 0}, {10, 1, 0}, {2, 0, 0}, 1.0f, close, far), 2);
  EXPECT_LT(close.x, far.x);
  // At target speed 2 the travel time is close.x / 2. The two meetings come at about 3.4 and 9.9
  // time units.
  EXPECT_NEAR(Vector3::Distance(close, {10, 1, 0}), close.x / 2.0f, 1e-3f);
  // ... and never when it moves away.
  EXPECT_EQ(VectorUtils::PredictionIntercept({0, 0, 0}, {10, 1, 0}, {-2, 0, 0}, 1.0f, close, far), 0);
  // The points still held the previous call's results, so the function itself must have reset
  // them.
  ExpectNear(close, {0, 0, 0}, "no solution leaves zero");
  // An interceptor of speed zero gets no solution, although this target's path runs through its
  // position.
  EXPECT_EQ(VectorUtils::PredictionIntercept({0, 0, 0}, {10, 0, 0}, {1, 0, 0}, 0.0f, close, far), 0);

  Vector3 point;
  EXPECT_TRUE(VectorUtils::PredictionIntercept({0, 0, 0}, {10, 0, 0}, {1, 0, 0}, 1.0f, point));
  ExpectNear(point, {5, 0, 0}, "single-point form");
}

}  // namespace
