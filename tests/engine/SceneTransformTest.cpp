/*
 * Checks the arithmetic of Transform and RectTransform against values worked out by hand. Plain
 * transforms are tested under a parent that is moved, turned and scaled, in both directions
 * between local and world space. Rects are tested through anchors, pivot, offsets and size, with
 * and without a parent rect. Results that pass through rotation or scale are compared with a
 * tolerance, as floating-point error builds up there.
 */
#include <gtest/gtest.h>

#include "SceneProbe.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

class SceneTransformTest : public SceneTesting::SceneTest {};

// Compares by component with an absolute tolerance, so it suits values of modest size like the
// ones used here.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

void ExpectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.width, expected.width, 1e-4f);
  EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

// A parent at (10, 0, 0), turned 90 degrees about z, scaled by 2.
Transform* MakeTurnedParent() {
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->SetLocalPosition({10.0f, 0.0f, 0.0f});
  parent->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  parent->SetLocalScale({2.0f, 2.0f, 2.0f});
  return parent;
}

TEST_F(SceneTransformTest, WorldFollowsParentPositionRotationAndScale) {
  Transform* parent = MakeTurnedParent();
  Transform* child = GameObject::Create("Child", parent)->transform();
  child->SetLocalPosition({1.0f, 0.0f, 0.0f});
  child->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  child->SetLocalScale({0.5f, 1.0f, 1.0f});

  // Scale, then turn, then move: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and lands at
  // (10, 2, 0).
  ExpectNear(child->position(), {10.0f, 2.0f, 0.0f});
  EXPECT_NEAR(child->eulerAngles().z, 120.0f, 1e-3f);
  ExpectNear(child->lossyScale(), {1.0f, 2.0f, 2.0f});
  ExpectNear(child->up(), Quaternion::Euler(0.0f, 0.0f, 120.0f) * Vector3::up());
  // Adding right() * 2 matches only because the world scale along x is 2 * 0.5 = 1.
  ExpectNear(child->TransformPoint({2.0f, 0.0f, 0.0f}), child->position() + child->right() * 2.0f);

  child->SetPosition({6.0f, 4.0f, 1.0f});
  // The inverse order: minus the parent position gives (-4, 4, 1), turning back by 90 degrees
  // gives (4, 4, 1), and halving gives (2, 2, 0.5).
  ExpectNear(child->localPosition(), {2.0f, 2.0f, 0.5f});
  ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3.0f, -1.0f, 7.0f})), {3.0f, -1.0f, 7.0f});

  child->SetEulerAngles({0.0f, 0.0f, 45.0f});
  // 45 - 90 = -45 degrees, reported in the 0 to 360 range as 315.
  EXPECT_NEAR(child->localEulerAngles().z, 315.0f, 1e-3f);
}

TEST_F(SceneTransformTest, ReparentingKeepsWorldOrLocalStateAsAsked) {
  Transform* parent = MakeTurnedParent();
  Transform* a = GameObject::Create("A")->transform();
  a->SetLocalPosition({4.0f, 6.0f, 0.0f});
  // Keeps the world state by default, so the local state is recomputed: (4, 6, 0) becomes (-6, 6,
  // 0) relative to the parent, (6, 6, 0) turned back and (3, 3, 0) after halving.
  a->SetParent(parent);
  ExpectNear(a->position(), {4.0f, 6.0f, 0.0f});
  ExpectNear(a->localPosition(), {3.0f, 3.0f, 0.0f});
  EXPECT_NEAR(a->eulerAngles().z, 0.0f, 1e-3f);
  ExpectNear(a->lossyScale(), Vector3::one());

  Transform* b = GameObject::Create("B")->transform();
  b->SetLocalPosition({1.0f, 0.0f, 0.0f});
  // With false the local values stay and the world position changes instead.
  b->SetParent(parent, false);
  ExpectNear(b->localPosition(), {1.0f, 0.0f, 0.0f});
  ExpectNear(b->position(), {10.0f, 2.0f, 0.0f});
}

// Parent: a root RectTransform of 200 x 100 with its pivot in the middle, so its rect is (-100, -50, 200, 100).
struct RectCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;
  Vector3 localPosition;
};

// Size is the anchor span plus sizeDelta, and the rect starts at minus pivot times size. For
// BottomBarStretchedWide the span is 200 x 0, so the size is 200 x 30 and the rect starts at
// (-100, 0). Its anchor point is (0, -50), and adding (0, 8) gives the local position (0, -42).
const RectCase kRectCases[] = {
    {"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}, {0, 0, 0}},
    {"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20}, {-20, -20, 20, 20}, {95, 45, 0}},
    {"FullStretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {-80, -20, 160, 40}, {-10, -10, 0}},
    {"BottomBarStretchedWide", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 30}, {-100, 0, 200, 30}, {0, -42, 0}},
};

TEST_F(SceneTransformTest, RectFollowsParentRectAnchorsAndPivot) {
  auto* parent = static_cast<RectTransform*>(GameObject::CreateUI("Canvas")->transform());
  parent->SetSizeDelta({200, 100});
  ExpectNear(parent->rect(), {-100, -50, 200, 100});
  for (const RectCase& c : kRectCases) {
    SCOPED_TRACE(c.name);
    auto* rt = static_cast<RectTransform*>(GameObject::CreateUI(c.name, parent)->transform());
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchoredPosition);
    rt->SetSizeDelta(c.sizeDelta);
    ExpectNear(rt->rect(), c.rect);
    ExpectNear(rt->localPosition(), c.localPosition);
  }
}

TEST_F(SceneTransformTest, StretchOffsetsSizeAndWorldCorners) {
  auto* parent = static_cast<RectTransform*>(GameObject::CreateUI("Canvas")->transform());
  parent->SetSizeDelta({200, 100});
  parent->SetLocalPosition({1000, 500, 0});
  parent->SetLocalScale({2, 2, 1});
  auto* rt = static_cast<RectTransform*>(GameObject::CreateUI("Panel", parent)->transform());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  // Offsets are measured from the anchored corners: the width is 200 - 10 - 30 = 160 and the
  // height 100 - 20 - 40 = 40.
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  ExpectNear(rt->rect(), {-80, -20, 160, 40});
  EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));

  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  // Corners run bottom left, top left, top right, bottom right. The pivot sits at (-10, -10) in
  // the parent, so the first corner is (-90, -30) there, and the parent's scale of 2 makes it
  // (-180, -60).
  ExpectNear(corners[0], {1000 - 180, 500 - 60, 0});
  ExpectNear(corners[1], {1000 - 180, 500 + 20, 0});
  ExpectNear(corners[2], {1000 + 140, 500 + 20, 0});
  ExpectNear(corners[3], {1000 + 140, 500 - 60, 0});

  // The parent grows: a stretched child grows with it, its offsets stay.
  parent->SetSizeDelta({300, 100});
  // 300 - 10 - 30 = 260.
  EXPECT_NEAR(rt->rect().width, 260.0f, 1e-4f);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(rt->rect().width, 100.0f, 1e-4f);
  // The anchors still span 300, so a width of 100 needs a sizeDelta of 100 - 300 = -200.
  EXPECT_NEAR(rt->sizeDelta().x, -200.0f, 1e-4f);

  // Moving in world space goes through the anchored position.
  rt->SetPosition({1000, 500, 0});
  // The target is the parent's own position, which is also the middle of its rect, so nothing is
  // left over as an offset.
  ExpectNear(rt->anchoredPosition3D(), {0, 0, 0});
  rt->SetLocalPosition({5, 6, 7});
  ExpectNear(rt->anchoredPosition3D(), {5, 6, 7});
}

TEST_F(SceneTransformTest, RectWithoutRectParentUsesItsSizeDelta) {
  Transform* plain = GameObject::Create("World")->transform();
  auto* rt = static_cast<RectTransform*>(GameObject::CreateUI("Label", plain)->transform());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({30, 10});
  rt->SetAnchoredPosition({2, 3});
  // Without a parent rect the stretched anchors add nothing: the size is sizeDelta itself, and a
  // pivot at the top left puts the rect's lower edge at -10.
  ExpectNear(rt->rect(), {0, -10, 30, 10});
  ExpectNear(rt->localPosition(), {2, 3, 0});
}

}  // namespace
