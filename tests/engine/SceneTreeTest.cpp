/*
 * Checks the object tree itself: active state, component and path lookups, sibling order,
 * reparenting, scene switches and the swap of a Transform for a RectTransform. Tests change the
 * tree and then read it back through child lists, root lists or the probes' hook log. Taking the
 * log empties it, so successive expectations in a test see only what happened since the last one.
 * Refused operations are recognised by an unchanged tree plus a logged error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneProbe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using SceneTesting::Probe;
using SceneTesting::TakeLog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneTreeTest : public SceneTesting::SceneTest {};

std::vector<std::string> Tags(const std::vector<Probe*>& probes) {
  std::vector<std::string> tags;
  for (const Probe* p : probes) tags.push_back(p->tag);
  return tags;
}

// Lists direct children in sibling order, which is what the reordering checks compare.
std::vector<std::string> ChildNames(const Transform* t) {
  std::vector<std::string> names;
  for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
  return names;
}

TEST_F(SceneTreeTest, SetActivePropagatesEnableAndDisableThroughTheSubtree) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent->transform());
  GameObject* grandchild = GameObject::Create("G", child->transform());
  // Switched off before its probe is added, so that probe stays asleep and only c logs hooks.
  grandchild->SetActive(false);
  child->AddComponent<Probe>("c");
  grandchild->AddComponent<Probe>("g");
  EXPECT_THAT(TakeLog(), ElementsAre("c.Awake", "c.OnEnable"));

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The object's own flag survives the parent's deactivation; this is what brings it back when the
  // parent returns.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_THAT(TakeLog(), ElementsAre("c.OnDisable"));

  // c has woken before, so it gets OnEnable without a second Awake. G stays off through its own
  // flag.
  parent->SetActive(true);
  grandchild->SetActive(true);  // first activation wakes it
  EXPECT_THAT(TakeLog(), ElementsAre("c.OnEnable", "g.Awake", "g.OnEnable"));

  // G's flag is on by now, so disabling reaches its probe as well, parent before child.
  child->SetActive(false);
  EXPECT_THAT(TakeLog(), ElementsAre("c.OnDisable", "g.OnDisable"));

  // Moving under an inactive parent disables just like deactivation.
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  child->SetActive(true);
  // Drops the OnEnable calls from the reactivation above, leaving only what the move causes.
  TakeLog();
  child->transform()->SetParent(hidden->transform());
  EXPECT_THAT(TakeLog(), ElementsAre("c.OnDisable", "g.OnDisable"));
}

TEST_F(SceneTreeTest, HookThatDeactivatesItsObjectDuringActivationStaysConsistent) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  Probe* first = GameObject::Create("A", parent->transform())->AddComponent<Probe>("a");
  GameObject::Create("B", parent->transform())->AddComponent<Probe>("b");
  first->action = [parent](Probe&, std::string_view hook) {
    // Switches the parent off while its activation is still walking the children. Probe a, already
    // enabled, is disabled again; b has not been reached and must not wake at all.
    if (hook == "OnEnable") parent->SetActive(false);
  };
  parent->SetActive(true);
  EXPECT_THAT(TakeLog(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
  // A frame passes to show that a was not left queued for Start or Update.
  Step();
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SceneTreeTest, ComponentQueriesWalkDepthFirstAndSkipInactiveUnlessAsked) {
  GameObject* root = GameObject::Create("R");
  root->AddComponent<Probe>("r");
  GameObject* off = GameObject::Create("Off", root->transform());
  off->AddComponent<Probe>("off");
  off->SetActive(false);
  GameObject* below = GameObject::Create("Below", off->transform());
  below->AddComponent<Probe>("below1");
  below->AddComponent<Probe>("below2");
  GameObject* on = GameObject::Create("On", root->transform());
  on->AddComponent<Probe>("on");

  EXPECT_THAT(Tags(root->GetComponentsInChildren<Probe>()), ElementsAre("r", "on"));
  // Off was created before On, so its whole subtree is listed before On is visited.
  EXPECT_THAT(Tags(root->GetComponentsInChildren<Probe>(true)), ElementsAre("r", "off", "below1", "below2", "on"));
  // The starting object is subject to the filter too: Off is inactive, so the search from it finds
  // nothing.
  EXPECT_EQ(off->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(off->GetComponentInChildren<Probe>(true)->tag, "off");
  // Querying a single object does not filter by activity; Below is inactive through Off, yet both
  // probes are returned in the order they were added.
  EXPECT_THAT(Tags(below->GetComponents<Probe>()), ElementsAre("below1", "below2"));

  GameObject* leaf = GameObject::Create("Leaf", below->transform());
  // Leaf is itself inactive through Off, but the search still climbs past Below and Off to the
  // active root.
  EXPECT_EQ(leaf->GetComponentInParent<Probe>()->tag, "r");  // the inactive ones are passed over
  EXPECT_EQ(leaf->GetComponentInParent<Probe>(true)->tag, "below1");
  EXPECT_EQ(GameObject::Create("Leaf2", on->transform())->GetComponentInParent<Probe>()->tag, "on");
  EXPECT_EQ(root->GetComponent<Transform>(), root->transform());
  // A lookup on a component searches the object it belongs to.
  EXPECT_EQ(root->transform()->GetComponent<Probe>()->tag, "r");
}

TEST_F(SceneTreeTest, FindFollowsChildPaths) {
  GameObject* form = GameObject::Create("Form");
  GameObject* main = GameObject::Create("Main", form->transform());
  GameObject* content = GameObject::Create("Content", main->transform());
  GameObject* text = GameObject::Create("Text", content->transform());
  content->SetActive(false);
  Transform* t = form->transform();

  EXPECT_EQ(t->Find("Main/Content/Text"), text->transform());  // inactive steps too
  EXPECT_EQ(t->Find("Main"), main->transform());
  EXPECT_EQ(t->Find(""), t);
  EXPECT_EQ(t->Find("Main/Missing/Text"), nullptr);
  EXPECT_EQ(t->Find("Content"), nullptr);  // direct children only

  GameObject* builtin = GameObject::Create("Builtin");
  GameObject* ui = GameObject::Create("UI", builtin->transform());
  GameObject* camera = GameObject::Create("UICamera", ui->transform());
  EXPECT_EQ(GameObject::Find("Builtin/UI/UICamera"), camera);
  // The first name may match an object at any depth; a leading slash, as in the next check, ties
  // it to a root.
  EXPECT_EQ(GameObject::Find("UI/UICamera"), camera);
  EXPECT_EQ(GameObject::Find("/UI/UICamera"), nullptr);  // not a root
  camera->SetActive(false);
  // The global search skips inactive objects, unlike Transform::Find above, which passed through
  // the inactive Content.
  EXPECT_EQ(GameObject::Find("Builtin/UI/UICamera"), nullptr);
  EXPECT_EQ(GameObject::Find("Main/Content/Text"), nullptr);
}

TEST_F(SceneTreeTest, SiblingOrderAndReparenting) {
  GameObject* parent = GameObject::Create("P");
  Transform* p = parent->transform();
  for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name, p);
  // The index counts positions after the child has been taken out: a leaves b, c, d and goes in at
  // 2, giving b, c, a, d.
  p->GetChild(0)->SetSiblingIndex(2);
  EXPECT_THAT(ChildNames(p), ElementsAre("b", "c", "a", "d"));
  p->GetChild(3)->SetAsFirstSibling();
  EXPECT_THAT(ChildNames(p), ElementsAre("d", "b", "c", "a"));
  // An index past the end is clamped, so d moves from first to last.
  p->GetChild(0)->SetSiblingIndex(99);
  EXPECT_THAT(ChildNames(p), ElementsAre("b", "c", "a", "d"));
  EXPECT_EQ(p->Find("a")->GetSiblingIndex(), 2);

  Transform* b = p->Find("b");
  Transform* c = p->Find("c");
  c->SetParent(b);
  EXPECT_THAT(ChildNames(p), ElementsAre("b", "a", "d"));
  EXPECT_EQ(c->parent(), b);
  EXPECT_EQ(c->root(), p);
  EXPECT_TRUE(c->IsChildOf(p));
  EXPECT_FALSE(p->IsChildOf(c));

  b->SetParent(c);  // would make a loop
  // c is below b at this point, so the move is refused and b keeps its old parent.
  EXPECT_EQ(b->parent(), p);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "SetParent"), 1);
  // p has three children left, so index 7 yields null and one logged error.
  EXPECT_EQ(p->GetChild(7), nullptr);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "out of bounds"), 1);

  c->SetParent(nullptr);
  // An object detached from its parent joins the end of the scene's root list.
  EXPECT_EQ(Engine::Scene::Roots().back(), c->gameObject());
  // Sibling order applies to roots as well, with the root list standing in for a parent's
  // children.
  c->SetAsFirstSibling();
  EXPECT_EQ(Engine::Scene::Roots().front(), c->gameObject());
}

TEST_F(SceneTreeTest, SceneSwitchKeepsOnlyPersistentRoots) {
  GameObject* builtin = GameObject::Create("Builtin");
  GameObject* inner = GameObject::Create("Inner", builtin->transform());
  GameObject* level = GameObject::Create("Level");
  const Ref<GameObject> levelRef(level);
  Engine::DontDestroyOnLoad(inner);  // marks its root
  // Marking moves Builtin from one list to the other, so a root appears in just one of them.
  EXPECT_THAT(Engine::Scene::Roots(), ElementsAre(level));
  EXPECT_THAT(Engine::Scene::PersistentRoots(), ElementsAre(builtin));

  Engine::Scene::SwitchTo("Game");
  EXPECT_EQ(Engine::Scene::name(), "Game");
  // The old scene's objects are checked after a full frame, which gives the cleanup time to run.
  Step();
  EXPECT_FALSE(levelRef);
  EXPECT_THAT(Engine::Scene::PersistentRoots(), ElementsAre(builtin));
  EXPECT_EQ(GameObject::Find("Builtin/Inner"), inner);

  // Put under another object, it is no longer persistent on its own.
  GameObject* holder = GameObject::Create("Holder");
  builtin->transform()->SetParent(holder->transform());
  // Becoming a root again does not restore the mark; Builtin would need another DontDestroyOnLoad.
  builtin->transform()->SetParent(nullptr);
  EXPECT_THAT(Engine::Scene::PersistentRoots(), IsEmpty());
}

TEST_F(SceneTreeTest, AddingARectTransformReplacesTheTransformInPlace) {
  GameObject* parent = GameObject::Create("P");
  GameObject* object = GameObject::Create("O", parent->transform());
  GameObject::Create("Child", object->transform());
  GameObject::Create("Next", parent->transform());
  object->transform()->SetLocalPosition({3.0f, 4.0f, 5.0f});
  const Ref<Transform> old(object->transform());

  Engine::RectTransform* rect = object->AddComponent<Engine::RectTransform>();
  // The old Transform is gone, so a pointer to it taken before AddComponent must not be used
  // again.
  EXPECT_FALSE(old);
  EXPECT_EQ(object->transform(), rect);
  EXPECT_EQ(rect->parent(), parent->transform());
  EXPECT_EQ(rect->GetSiblingIndex(), 0);
  // Children are re-linked to the new transform; otherwise they would point at the destroyed one.
  EXPECT_EQ(rect->GetChild(0)->parent(), rect);
  EXPECT_EQ(rect->localPosition(), Engine::Vector3(3.0f, 4.0f, 5.0f));
  EXPECT_EQ(object->AddComponent<Engine::RectTransform>(), rect);
  // An object has one transform, so asking for another, even of the base type, returns the
  // existing one.
  EXPECT_EQ(object->AddComponent<Transform>(), rect);
}

TEST_F(SceneTreeTest, TransformCannotBeDestroyedAlone) {
  GameObject* object = GameObject::Create("O");
  const Ref<Transform> ref(object->transform());
  Engine::Destroy(object->transform());
  Engine::DestroyImmediate(object->transform());
  Step();
  EXPECT_TRUE(ref);
  // Both calls are refused with an error each, and the object keeps its transform.
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "Transform"), 2);
}

}  // namespace
