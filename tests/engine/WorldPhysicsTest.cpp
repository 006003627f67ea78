/*
 * Checks point queries against 2D colliders: the shape a collider takes under its transform, which
 * colliders answer, and which one wins where several overlap. The fixture places a collider
 * through its object's transform, the tests set its shape in local units, and Physics2D is then
 * asked about world points. OverlapPoint prefers the lowest z, while OverlapPointTopmost goes by
 * the sorting order of the renderers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class WorldPhysicsTest : public Testing::EngineTest {
 protected:
  template <class C>
  C* MakeCollider(const char* name, Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::one()) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    return go->AddComponent<C>();
  }
};

struct PointCase {
  const char* what;
  Vector2 point;
  bool inside;
};

TEST_F(WorldPhysicsTest, BoxHonoursScaleRotationAndOffset) {
  // A 2 x 1 box, scaled by 2 and turned a quarter: it spans 2 units across and
  // 4 units up around (10, 0), offset half a local unit along local x (= world +y).
  auto* box = MakeCollider<BoxCollider2D>("Box", {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}, {2.0f, 2.0f, 1.0f});
  box->size = {2.0f, 1.0f};
  box->offset = {0.5f, 0.0f};
  // The local offset of 0.5 is scaled to 1, so the centre is (10, 1) and the box covers x from 9
  // to 11 and y from -1 to 3. Points exactly on an edge count as inside.
  const PointCase cases[] = {
      {"centre of the shape", {10.0f, 1.0f}, true},
      {"top edge", {10.0f, 3.0f}, true},
      {"beyond the top", {10.0f, 3.1f}, false},
      {"bottom edge", {10.0f, -1.0f}, true},
      {"below the bottom", {10.0f, -1.1f}, false},
      {"side edge", {11.0f, 1.0f}, true},
      {"past the side, where the unturned box would reach", {11.5f, 1.0f}, false},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(Physics2D::OverlapPoint(c.point) == box, c.inside) << c.what;
  }
}

TEST_F(WorldPhysicsTest, CircleScalesWithTheLargerAxisAndParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalScale({3.0f, 1.0f, 1.0f});
  parent->transform()->SetPosition({0.0f, 5.0f, 0.0f});
  auto* circle = MakeCollider<CircleCollider2D>("Circle", {});
  // Passing false keeps the local position, so the circle moves to its parent's (0, 5) and takes
  // on the parent's scale.
  circle->transform()->SetParent(parent->transform(), false);
  circle->radius = 1.0f;
  circle->offset = {0.0f, 1.0f};  // local: scaled by y = 1 -> (0, 6) in the world
  // The radius grows by the larger scale, 1 * 3 = 3, in both directions, so the shape stays round.
  // (2.2, 8.2) is about 3.11 from the centre and falls outside, though a square of the same width
  // would hold it. (0, 2.5) is 3.5 from the centre but 2.5 from the transform's origin, so it
  // shows up a lost offset.
  const PointCase cases[] = {
      {"centre", {0.0f, 6.0f}, true},
      {"radius 3 along x", {2.99f, 6.0f}, true},
      {"radius 3 along y", {0.0f, 8.99f}, true},
      {"beyond", {2.2f, 8.2f}, false},
      {"transform origin below the offset centre", {0.0f, 2.5f}, false},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(Physics2D::OverlapPoint(c.point) == circle, c.inside) << c.what;
  }
}

TEST_F(WorldPhysicsTest, DisabledInactiveAndMaskedCollidersAreIgnored) {
  auto* disabled = MakeCollider<BoxCollider2D>("Disabled", {});
  auto* inactive = MakeCollider<BoxCollider2D>("Inactive", {});
  auto* otherLayer = MakeCollider<CircleCollider2D>("Layer5", {0.0f, 0.0f, 2.0f});
  auto* near = MakeCollider<BoxCollider2D>("Near", {0.0f, 0.0f, -1.0f});
  near->isTrigger = true;
  // Both of these still cover the queried point, so they would appear in the results if component
  // or object state were ignored.
  disabled->SetEnabled(false);
  inactive->gameObject()->SetActive(false);
  otherLayer->gameObject()->SetLayer(5);

  // Results come by increasing z; triggers answer too.
  EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}), (std::vector<Collider2D*>{near, otherLayer}));
  // The mask has one bit per layer: 1 << 5 admits layer 5, 1 << 0 the default layer that Near was
  // left on, and 1 << 3 a layer with no collider here.
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, 1 << 5), otherLayer);
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, 1 << 0), near);
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, 1 << 3), nullptr);
}

TEST_F(WorldPhysicsTest, TopmostPickFollowsTheDrawOrderOfTheRenderers) {
  Texture texture(100, 100);
  std::unique_ptr<Sprite> sprite = Sprite::Create(&texture, {0.0f, 0.0f, 100.0f, 100.0f}, {0.5f, 0.5f});
  // Pieces: a collider on the root, the drawn skin on a child.
  const auto piece = [&](const char* name, int order) {
    auto* collider = MakeCollider<CircleCollider2D>(name, {});
    // The renderer sits below the collider's object, so the topmost pick has to search the
    // children to find a sorting order.
    GameObject* skin = GameObject::Create("Skin", collider->transform());
    auto* renderer = skin->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite.get());
    renderer->SetSortingOrder(order);
    return collider;
  };
  Collider2D* low = piece("Low", -150);
  Collider2D* high = piece("High", -40);
  Collider2D* bare = MakeCollider<BoxCollider2D>("Bare", {0.0f, 0.0f, -5.0f});

  // Bare has the lowest z and wins the plain query; without a renderer it loses the topmost pick
  // to the pieces.
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), bare);
  EXPECT_EQ(Physics2D::OverlapPointTopmost({0.0f, 0.0f}), high);
  // High falls from -40 to -200, below Low's -150, and the pick changes although no collider has
  // moved.
  high->GetComponentInChildren<SpriteRenderer>()->SetSortingOrder(-200);
  EXPECT_EQ(Physics2D::OverlapPointTopmost({0.0f, 0.0f}), low);
}

}  // namespace
