/*
 * Compares world placement and active state, which the scene caches, with values that do not
 * depend on the cache. Placement is recomputed from local state by walking up the parents; active
 * state is compared with a known answer. Both tables follow the same pattern: read first so that
 * the caches are filled, make one kind of change, then read again. A change that failed to
 * invalidate a descendant would show up as a stale value in the second read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneProbe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

class SceneWorldCacheTest : public SceneTesting::SceneTest {};

// The world point of `local` worked out from the local state alone, walking
// up the parents every time: what the cached matrix must agree with.
Vector3 UncachedPoint(const Transform* t, Vector3 local) {
  for (; t != nullptr; t = t->parent()) {
    local = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), local);
  }
  return local;
}

Quaternion UncachedRotation(const Transform* t) {
  Quaternion rotation = Quaternion::identity();
  // The parent's rotation goes on the left because it is applied after the child's.
  for (; t != nullptr; t = t->parent()) rotation = t->localRotation() * rotation;
  return rotation;
}

// Multiplies the scales component by component and ignores rotation, so it matches lossyScale
// rather than a full matrix.
Vector3 UncachedScale(const Transform* t) {
  Vector3 scale = Vector3::one();
  for (; t != nullptr; t = t->parent()) scale = Vector3::Scale(t->localScale(), scale);
  return scale;
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Two root rects side by side, A (with child B and grandchild C, the leaf)
// and D (with child E); all placed, turned and scaled a little.
struct Tree {
  RectTransform* a;
  RectTransform* b;
  RectTransform* c;
  RectTransform* d;
  RectTransform* e;

  Tree() {
    a = Make("A", nullptr, {10, 20}, 15.0f, {2, 2, 1}, {300, 200});
    b = Make("B", a, {30, -5}, -20.0f, {0.5f, 1.5f, 1}, {100, 80});
    c = Make("C", b, {-7, 9}, 40.0f, {1, 1, 1}, {20, 20});
    d = Make("D", nullptr, {-50, 5}, 0.0f, {1, 3, 1}, {120, 60});
    e = Make("E", d, {4, 4}, 90.0f, {1, 1, 1}, {30, 30});
  }

  // Covers the five original rects only; an object added by a case is not checked itself.
  std::vector<Transform*> all() const { return {a, b, c, d, e}; }

  static RectTransform* Make(const std::string& name, Transform* parent, Vector2 at, float turn, Vector3 scale,
                             Vector2 size) {
    auto* rect = static_cast<RectTransform*>(GameObject::CreateUI(name, parent)->transform());
    rect->SetAnchoredPosition(at);
    rect->SetLocalEulerAngles({0, 0, turn});
    rect->SetLocalScale(scale);
    rect->SetSizeDelta(size);
    return rect;
  }
};

void ExpectMatchesUncached(const Tree& tree, const std::string& name) {
  // Nonzero on all axes, so an error in scale or rotation shows even where the position is right.
  const Vector3 probe{3.0f, -2.0f, 1.0f};
  for (Transform* t : tree.all()) {
    const std::string what = name + ": " + t->gameObject()->name();
    ExpectNear(t->position(), UncachedPoint(t, Vector3::zero()), what + " position");
    ExpectNear(t->TransformPoint(probe), UncachedPoint(t, probe), what + " point");
    // Compares a turned vector instead of the quaternions, since q and -q describe the same
    // rotation.
    ExpectNear(t->rotation() * Vector3::right(), UncachedRotation(t) * Vector3::right(), what + " rotation");
    ExpectNear(t->lossyScale(), UncachedScale(t), what + " scale");
  }
}

TEST_F(SceneWorldCacheTest, CachedWorldPlacementFollowsEveryChange) {
  struct Case {
    std::string name;
    std::function<void(Tree&)> change;
  };
  const std::vector<Case> cases = {
      {"root position", [](Tree& t) { t.a->SetLocalPosition({-4, 8, 2}); }},
      {"middle rotation", [](Tree& t) { t.b->SetLocalEulerAngles({0, 0, 75}); }},
      {"root rotation", [](Tree& t) { t.a->SetRotation(Quaternion::Euler(0, 0, -60)); }},
      {"root scale", [](Tree& t) { t.a->SetLocalScale({3, 0.5f, 1}); }},
      {"leaf world position", [](Tree& t) { t.c->SetPosition({100, 100, 0}); }},
      {"anchored position", [](Tree& t) { t.b->SetAnchoredPosition({-12, 40}); }},
      {"parent rect size moves stretched child", [](Tree& t) {
         // Stretching C over B makes its rect depend on B's size, so the resize below has to reach
         // C although C is not touched.
         t.c->SetAnchorMin({0, 0});
         t.c->SetAnchorMax({1, 1});
         t.b->SetSizeDelta({400, 10});
       }},
      {"pivot", [](Tree& t) { t.b->SetPivot({0, 1}); }},
      {"anchors", [](Tree& t) {
         // The anchors refer to A's rect, so this changes where B hangs in A, and C below it must
         // follow.
         t.b->SetAnchorMin({1, 1});
         t.b->SetAnchorMax({1, 1});
       }},
      {"parent change keeping world", [](Tree& t) { t.b->SetParent(t.e); }},
      {"parent change keeping local", [](Tree& t) { t.b->SetParent(t.e, false); }},
      {"to a root", [](Tree& t) { t.c->SetParent(nullptr); }},
      {"sibling reorder", [](Tree& t) {
         t.d->SetAsFirstSibling();
         // F goes in ahead of B, which shifts B's index under A. Placement must not depend on
         // sibling order.
         Tree::Make("F", t.a, {1, 1}, 0.0f, {1, 1, 1}, {5, 5})->SetAsFirstSibling();
       }},
      {"change then change back", [](Tree& t) {
         t.a->SetLocalScale({5, 5, 5});
         // Fills C's cache while the scale is 5. If the second change were not passed down, C
         // would keep this value, though A ends up with the scale it began with.
         t.c->position();
         t.a->SetLocalScale({2, 2, 1});
       }},
  };
  for (const Case& c : cases) {
    // Built anew for each case because the change alters the tree.
    Tree tree;  // earlier cases' trees stay beside it as other roots
    ExpectMatchesUncached(tree, c.name + " (before)");  // fills every cache
    c.change(tree);
    ExpectMatchesUncached(tree, c.name);
  }
}

TEST_F(SceneWorldCacheTest, TurningATransformIntoARectKeepsItsChildrenPlaced) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalPosition({5, 5, 0});
  Transform* child = GameObject::Create("Child", parent->transform())->transform();
  child->SetLocalPosition({1, 2, 0});
  // Reading here also fills the child's cache with (6, 7, 0), the value that must not survive the
  // swap below.
  ExpectNear(child->position(), {6, 7, 0}, "before");
  // Replaces the parent's transform object, so `child` has to be linked to the new one to notice
  // the move that follows.
  auto* rect = parent->AddComponent<RectTransform>();
  rect->SetAnchoredPosition({-5, 0});
  ExpectNear(child->position(), UncachedPoint(child, Vector3::zero()), "after");
}

TEST_F(SceneWorldCacheTest, CachedActiveStateFollowsTheTree) {
  struct Case {
    std::string name;
    std::function<void(GameObject& root, GameObject& middle, GameObject& other)> change;
    // Expected activeInHierarchy of the leaf, which no case changes directly.
    bool leafActive;
  };
  const std::vector<Case> cases = {
      {"all active", [](GameObject&, GameObject&, GameObject&) {}, true},
      {"root off", [](GameObject& root, GameObject&, GameObject&) { root.SetActive(false); }, false},
      {"middle off and on", [](GameObject&, GameObject& middle, GameObject&) {
         // Two changes with no read in between; the end state must match the start.
         middle.SetActive(false);
         middle.SetActive(true);
       }, true},
      {"moved under an inactive object", [](GameObject&, GameObject& middle, GameObject& other) {
         other.SetActive(false);
         middle.transform()->SetParent(other.transform());
       }, false},
      {"moved out from under an inactive one", [](GameObject& root, GameObject& middle, GameObject&) {
         // Only Root's own flag is off, so Middle and Leaf become active again once they leave it.
         root.SetActive(false);
         middle.transform()->SetParent(nullptr);
       }, true},
      {"root destroyed", [](GameObject& root, GameObject&, GameObject&) { Engine::Destroy(&root); }, false},
  };
  for (const Case& c : cases) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", middle->transform());
    GameObject* other = GameObject::Create("Other");
    // Caches the active state before the change, so a missed update would be caught below.
    EXPECT_TRUE(leaf->activeInHierarchy()) << c.name << " (before)";
    c.change(*root, *middle, *other);
    // No frame has run since the change, so after "root destroyed" the leaf still exists and can
    // be asked.
    EXPECT_EQ(leaf->activeInHierarchy(), c.leafActive) << c.name;
  }
}

}  // namespace
