/*
 * Tests the tween helpers for transforms: moves, rotations, scales, UI rects, paths, punches and
 * shakes. The fixture puts a node under a shifted parent, so that world and local coordinates
 * differ. Each test starts tweens, advances the engine and reads the transform back. End values
 * are mostly compared exactly, while values on the way or converted through the parent or through
 * angles get a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::LoopType;
using Engine::RotateMode;
using Engine::Transform;
using Engine::Tween;
using Engine::Vector2;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The z angle in (-180, 180].
float SignedZ(const Transform* t) {
  const float z = t->localEulerAngles().z;
  // Lets small negative turns be compared directly: an angle read as 348.75 becomes -11.25, while
  // 180 stays as it is.
  return z > 180.0f ? z - 360.0f : z;
}

class TweenTransformTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parent = GameObject::Create("Parent")->transform();
    // The shift of 10 along x separates the two spaces: world x = 12 is local x = 2. Mixing them
    // up would show in the results.
    parent->SetPosition({10.0f, 0.0f, 0.0f});
    node = GameObject::Create("Node", parent)->transform();
  }
  Transform* parent = nullptr;
  Transform* node = nullptr;
};

TEST_F(TweenTransformTest, MovesInWorldAndLocalSpace) {
  Tweens::Move(node, {12.0f, 3.0f, 0.0f}, 0.5f);
  Step(4, 0.125);
  EXPECT_EQ(node->position(), (Vector3{12.0f, 3.0f, 0.0f}));
  ExpectNear(node->localPosition(), {2.0f, 3.0f, 0.0f});

  // These two run at the same time on one node, so each may write only its own axis. The relative
  // move adds 2 to y = 3, which gives 5, while x goes to -1.
  Tweens::LocalMoveX(node, -1.0f, 0.5f);
  Tweens::MoveY(node, 2.0f, 0.5f).SetRelative();
  Step(4, 0.125);
  ExpectNear(node->localPosition(), {-1.0f, 5.0f, 0.0f});
}

TEST_F(TweenTransformTest, RotateModesTakeTheShortOrTheWholeWay) {
  struct Case {
    RotateMode mode;
    float to;
    float afterAnEighth;
  };
  // Fast takes the shorter way: 270 is reached by turning -90, and an eighth of that is -11.25.
  // FastBeyond360 turns the full amount, so 270 gives 33.75 and -720 gives -90. For Fast, -720 is
  // the angle the node already has, so it does not move.
  for (const Case& c : {Case{RotateMode::Fast, 270.0f, -11.25f}, Case{RotateMode::FastBeyond360, 270.0f, 33.75f},
                        Case{RotateMode::FastBeyond360, -720.0f, -90.0f}, Case{RotateMode::Fast, -720.0f, 0.0f}}) {
    // The case before leaves the node turned, and the expected angles are counted from 0.
    node->SetLocalEulerAngles(Vector3::zero());
    Tweens::LocalRotate(node, {0.0f, 0.0f, c.to}, 1.0f, c.mode).SetEase(Ease::Linear);
    Step(1, 0.125);
    EXPECT_NEAR(SignedZ(node), c.afterAnEighth, 1e-2f) << c.to;
    Step(7, 0.125);
    // The remainder by 360 compares directions and ignores whole turns, since -720 reads back as
    // 0.
    EXPECT_NEAR(std::remainder(SignedZ(node) - c.to, 360.0f), 0.0f, 1e-3f);
  }
}

TEST_F(TweenTransformTest, YoyoHandAndIncrementalRingRotations) {
  Transform* hand = GameObject::Create("Hand")->transform();
  hand->SetLocalEulerAngles({0.0f, 0.0f, -20.0f});
  Tweens::LocalRotate(hand, {0.0f, 0.0f, 20.0f}, 0.4f).SetEase(Ease::InQuart).SetLoops(-1, LoopType::Yoyo);
  Transform* ring = GameObject::Create("Ring")->transform();
  Tweens::LocalRotate(ring, {0.0f, 0.0f, 180.0f}, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  // Four steps of 0.1 s are exactly one yoyo loop, so the hand is at its turning point. Four more
  // bring it back to the start.
  Step(4, 0.1);
  EXPECT_NEAR(SignedZ(hand), 20.0f, 1e-3f);
  Step(4, 0.1);
  EXPECT_NEAR(SignedZ(hand), -20.0f, 1e-3f);
  Step(7, 0.1);  // 1.5 s: the ring went on turning the same way
  // One and a half loops of 180 make 270; a loop that restarted from 0 would read 90.
  EXPECT_NEAR(ring->localEulerAngles().z, 270.0f, 1e-2f);
}

TEST_F(TweenTransformTest, RectTransformAnchoredPositionAndSize) {
  // The cast relies on CreateUI giving its object a RectTransform.
  auto* rect = static_cast<Engine::RectTransform*>(GameObject::CreateUI("Panel")->transform());
  // OutBack passes the target before it settles, so the exact comparison below also shows that no
  // overshoot is left at the end.
  Tweens::AnchorPos(rect, {0.3f, -7.1f}, 0.3f).SetEase(Ease::OutBack, 1.6f);
  Tweens::SizeDelta(rect, {250.5f, 80.25f}, 0.3f);
  RunFor(0.35);
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{0.3f, -7.1f}));
  EXPECT_EQ(rect->sizeDelta(), (Vector2{250.5f, 80.25f}));
}

TEST_F(TweenTransformTest, OpenScaleRunsOnRealTimeAtTimeScaleZero) {
  node->SetLocalScale(Vector3::zero());
  bool ended = false;
  Tweens::Scale(node, 1.0f, 0.4f).SetEase(Ease::OutBack, 1.6f).SetUnscaled().OnComplete([&] { ended = true; });
  Engine::Time::SetTimeScale(0.0f);
  RunFor(0.2);
  // Half of the time has passed, and OutBack is by then well beyond half of the way.
  EXPECT_GT(node->localScale().x, 0.5f);
  RunFor(0.2);
  EXPECT_TRUE(ended);
  EXPECT_EQ(node->localScale(), Vector3::one());
}

TEST_F(TweenTransformTest, PathsGoThroughTheirPointsAtEvenSpeed) {
  Transform* flyer = GameObject::Create("Flyer")->transform();
  flyer->SetPosition({0.0f, 0.0f, 5.0f});
  // The path begins at the flyer's current position, so it is 10 long and a quarter of the time
  // covers 2.5.
  Tweens::Path(flyer, {{5.0f, 0.0f, 5.0f}, {10.0f, 0.0f, 5.0f}}, 1.0f).SetEase(Ease::Linear);
  Step(1, 0.25);
  ExpectNear(flyer->position(), {2.5f, 0.0f, 5.0f}, 0.05f);  // straight line, constant speed
  Step(3, 0.25);
  EXPECT_EQ(flyer->position(), (Vector3{10.0f, 0.0f, 5.0f}));

  // A curve passes through its middle point; the flat mode keeps the own z.
  float closest = 1e9f;
  // The far-off z values must be ignored in this mode. The flyer keeps its z of 5, which is
  // checked in each update.
  Tween t = Tweens::Path(flyer, {{15.0f, 5.0f, 99.0f}, {20.0f, 0.0f, -99.0f}}, 1.0f, Engine::PathMode::TopDown2D);
  t.SetEase(Ease::Linear).OnUpdate([&] {
    // Keeps the smallest distance seen. Updates need not fall exactly on the middle point, hence
    // the margin of 0.2 below.
    closest = std::min(closest, Vector3::Distance(flyer->position(), {15.0f, 5.0f, 5.0f}));
    EXPECT_EQ(flyer->position().z, 5.0f);
  });
  RunFor(1.0);
  EXPECT_LT(closest, 0.2f);
  EXPECT_EQ(flyer->position(), (Vector3{20.0f, 0.0f, 5.0f}));
}

TEST_F(TweenTransformTest, PunchesAndShakesEndWhereTheyStarted) {
  Transform* box = GameObject::Create("Box")->transform();
  box->SetLocalScale(Vector3::one());
  box->SetLocalPosition({1.0f, 2.0f, 0.0f});
  float squeezed = 1.0f;
  // The punch and the shake run together, on scale and on position, so neither disturbs the
  // other's result. Both record their largest deflection, because the end state alone would look
  // the same if nothing had moved.
  Tweens::PunchScale(box, {0.0f, -0.3f, 0.0f}, 0.6f, 5, 1.0f).OnUpdate([&] {
    squeezed = std::min(squeezed, box->localScale().y);
  });
  float farthest = 0.0f;
  Tweens::ShakePosition(box, 0.6f, {0.5f, 0.5f, 0.0f}).OnUpdate([&] {
    const Vector3 offset = box->localPosition() - Vector3{1.0f, 2.0f, 0.0f};
    farthest = std::max(farthest, offset.magnitude());
    // The strength bounds the offset on each axis, with a little room for rounding; the axis with
    // strength 0 must not move.
    EXPECT_LE(std::abs(offset.x), 0.5f + 1e-4f);
    EXPECT_EQ(offset.z, 0.0f);
  });
  RunFor(0.7);
  EXPECT_LT(squeezed, 0.8f);
  EXPECT_GT(farthest, 0.05f);
  EXPECT_EQ(box->localScale(), Vector3::one());
  EXPECT_EQ(box->localPosition(), (Vector3{1.0f, 2.0f, 0.0f}));
}

TEST_F(TweenTransformTest, DestroyedObjectStopsItsTweensAndKillAllFindsTheRest) {
  GameObject* doomed = GameObject::Create("Doomed");
  Transform* t = doomed->transform();
  // An endless tween, so only the destruction of its object can end it in this test.
  Tween move = Tweens::Move(t, {5.0f, 0.0f, 0.0f}, 1.0f).SetLoops(-1, LoopType::Yoyo);
  Tweens::Scale(node, 2.0f, 1.0f);
  Tweens::LocalRotate(node, {0.0f, 0.0f, 90.0f}, 1.0f);
  Step(2, 0.125);
  Engine::Destroy(doomed);
  Step(2, 0.125);  // the object is freed at the end of the frame; ASan checks the rest
  EXPECT_FALSE(move.IsActive());
  // Half a second has passed, so both 1 s tweens of the node still run. The active count of 0
  // after this shows that the move is gone as well.
  EXPECT_EQ(Tweens::KillAll(node), 2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // Without a target no tween is started, and the returned handle converts to false.
  EXPECT_FALSE(Tweens::Move(nullptr, Vector3::zero(), 1.0f));
}

}  // namespace
