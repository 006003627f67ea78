/*
 * Builds small object trees, copies them with Engine::Instantiate and inspects the copies. The
 * checks cover names, hierarchy, component state, references and the order in which the copied
 * hooks run. Probes from SceneProbe.h serve both as data to be copied and as recorders, since
 * their hooks write to one shared log. That log also holds hooks from building the original, so a
 * test that compares it has to empty it first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneProbe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using SceneTesting::HookLog;
using SceneTesting::Probe;
using SceneTesting::TakeLog;
using ::testing::ElementsAre;

class SceneInstantiateTest : public SceneTesting::SceneTest {};

// A component type without a clone hook of its own: copying it as a Probe
// would lose `extra`.
class Unclonable : public Probe {
 public:
  int extra = 0;
};

// Plain pointers into the objects MakeTemplate creates; the struct owns none of them, so root, eye
// and probe dangle once root is destroyed.
struct Template {
  GameObject* root;
  GameObject* eye;
  GameObject* outside;
  Probe* probe;
};

// "Enemy" with Body/Eye below it; its probe points into its own tree and at
// an object outside it.
Template MakeTemplate() {
  Template t{};
  t.outside = GameObject::Create("Board");
  t.root = GameObject::Create("Enemy");
  GameObject* body = GameObject::Create("Body", t.root->transform());
  t.eye = GameObject::Create("Eye", body->transform());
  t.eye->SetActive(false);
  body->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  t.probe = t.root->AddComponent<Probe>("enemy");
  t.probe->target = t.eye;
  t.probe->rawTarget = t.outside->transform();
  Probe* idle = body->AddComponent<Probe>("idle");
  // Disabled only after it was added, so the original has already logged Awake, OnEnable and
  // OnDisable. Its copy starts out disabled and logs Awake alone.
  idle->SetEnabled(false);
  return t;
}

TEST_F(SceneInstantiateTest, CopiesTheTreeDeeplyAndRemapsInnerReferences) {
  const Template t = MakeTemplate();
  Transform* parent = GameObject::Create("Holder")->transform();
  GameObject* copy = Engine::Instantiate(*t.root, parent);

  EXPECT_EQ(copy->name(), "Enemy(Clone)");
  EXPECT_EQ(copy->transform()->parent(), parent);
  Transform* body = copy->transform()->Find("Body");
  ASSERT_NE(body, nullptr);
  Transform* eye = body->Find("Eye");
  ASSERT_NE(eye, nullptr);
  EXPECT_NE(eye, t.eye->transform());
  EXPECT_FALSE(eye->gameObject()->activeSelf());
  EXPECT_EQ(body->localPosition(), Engine::Vector3(1.0f, 2.0f, 3.0f));

  auto* probe = copy->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_NE(probe, t.probe);
  EXPECT_EQ(probe->target.get(), eye->gameObject());        // inside the tree: the copy
  EXPECT_EQ(probe->rawTarget, t.outside->transform());      // outside: unchanged
  EXPECT_EQ(t.probe->target.get(), t.eye);                  // the original keeps its own
  EXPECT_FALSE(body->GetComponent<Probe>()->enabled());

  probe->tag = "changed";
  EXPECT_EQ(t.probe->tag, "enemy");
  // Destroys the original tree at once. A target still pointing at the original Eye would now test
  // false.
  Engine::DestroyImmediate(t.root);
  EXPECT_TRUE(probe->target);  // the copy does not share the original's objects
}

TEST_F(SceneInstantiateTest, CopyWakesOnlyAfterItIsCompleteAndRemapped) {
  const Template t = MakeTemplate();
  TakeLog();
  // Set after the original has woken, so only the copy, which carries the action along, can reach
  // the Awake branch. Following target up to Body and on to the root works there only if parents
  // and references are in place before the first hook.
  t.probe->action = [](Probe& p, std::string_view hook) {
    if (hook != "Awake") return;
    HookLog().push_back(p.gameObject()->name() + " sees " + p.target->transform()->parent()->gameObject()->name() +
                        (p.target->transform()->root() == p.transform() ? " inside" : " outside"));
  };
  Engine::Instantiate(*t.root);
  // Hit logs the hook before running the action, hence enemy.Awake comes ahead of the "sees" line.
  EXPECT_THAT(TakeLog(), ElementsAre("enemy.Awake", "Enemy(Clone) sees Body inside", "enemy.OnEnable", "idle.Awake"));
}

TEST_F(SceneInstantiateTest, ComponentOverloadReturnsTheCopiedComponentAndRectStateIsCopied) {
  GameObject* item = GameObject::CreateUI("Item");
  auto* rect = static_cast<Engine::RectTransform*>(item->transform());
  rect->SetAnchorMin({0.0f, 1.0f});
  rect->SetPivot({0.0f, 1.0f});
  rect->SetSizeDelta({64.0f, 32.0f});
  Probe* probe = item->AddComponent<Probe>("item");

  // Passing a component copies its whole object, but the result is the matching component on the
  // copy.
  Probe* copy = Engine::Instantiate(*probe);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, probe);
  EXPECT_EQ(copy->gameObject()->name(), "Item(Clone)");
  // The cast fails if the copy was given a plain Transform, so this checks the type before the
  // values.
  auto* copiedRect = dynamic_cast<Engine::RectTransform*>(copy->transform());
  ASSERT_NE(copiedRect, nullptr);
  EXPECT_EQ(copiedRect->anchorMin(), Engine::Vector2(0.0f, 1.0f));
  EXPECT_EQ(copiedRect->pivot(), Engine::Vector2(0.0f, 1.0f));
  EXPECT_EQ(copiedRect->sizeDelta(), Engine::Vector2(64.0f, 32.0f));
}

TEST_F(SceneInstantiateTest, ComponentWithoutItsOwnCloneHookIsLeftOutWithAnError) {
  GameObject* object = GameObject::Create("O");
  object->AddComponent<Unclonable>();
  object->AddComponent<Probe>("kept");
  GameObject* copy = Engine::Instantiate(*object);
  EXPECT_EQ(copy->GetComponent<Unclonable>(), nullptr);
  ASSERT_NE(copy->GetComponent<Probe>(), nullptr);
  // An Unclonable copied as a plain Probe would carry the default tag "probe" and be found first;
  // "kept" rules that out.
  EXPECT_EQ(copy->GetComponent<Probe>()->tag, "kept");
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "cannot be cloned"), 1);
}

}  // namespace
