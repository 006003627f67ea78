/*
 * Follows entities through showing, pooling, attaching, hiding and shutdown by the order in which
 * the hooks of their logic run. The logic class appends each traced hook to a global list, and the
 * fixture's Trace joins and empties that list, so a check covers what happened since the previous
 * one. Assets come from a fake loader that answers when told to, which lets tests hold an entity
 * in its loading state. Show and hide events are collected as ids and are checked after a stepped
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/entity/EntityComponent.h"
#include "framework/entity/EntityLogic.h"
#include "framework/entity/HideEntityCompleteEventArgs.h"
#include "framework/entity/ShowEntitySuccessEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/resource/ResourceComponent.h"
#include "support/EngineTest.h"
#include "UIComponentFakeAssets.h"

namespace {

using Framework::Entity;
using Framework::EntityComponent;
using Framework::EntityLogic;
using Framework::EntityLogicType;
using Framework::FrameworkEntry;
using Framework::FrameworkException;

class TraceEntity;
// Global because the component creates the logic objects from their type, so a test has no chance
// to hand them a list. SetUp empties it for the next test.
std::vector<std::string> g_trace;
// Runs at the end of OnShow, while the show is still in progress. SetUp resets it, since a
// function left from an earlier test would refer to a fixture that is gone.
std::function<void(TraceEntity&)> g_onShow;

// Writes "<tag>:<hook>" for every hook; the tag comes from the show's user
// data. Counts its shows, state that the pool must keep.
class TraceEntity : public EntityLogic {
 public:
  ENGINE_CLONEABLE(TraceEntity)
  TraceEntity() = default;

  std::string tag;
  int shows = 0;
  int updates = 0;

 protected:
  TraceEntity(const TraceEntity&) = default;

  void OnInit(const std::any& userData) override {
    EntityLogic::OnInit(userData);
    // Set here as well as in OnShow because Init is traced first and needs the tag. The cast
    // demands a std::string, so callers wrap literals in one.
    tag = std::any_cast<std::string>(userData);
    Trace("Init");
  }
  void OnShow(const std::any& userData) override {
    EntityLogic::OnShow(userData);
    // A pooled object is shown again without Init, so the tag has to be replaced here; otherwise
    // the second show would be traced under the old name.
    tag = std::any_cast<std::string>(userData);
    ++shows;
    Trace("Show");
    if (g_onShow) g_onShow(*this);
  }
  void OnHide(bool isShutdown, const std::any& userData) override {
    EntityLogic::OnHide(isShutdown, userData);
    Trace(isShutdown ? "Shutdown" : "Hide");
  }
  void OnRecycle() override { Trace("Recycle"); }
  void OnAttached(EntityLogic* child, Engine::Transform* parentTransform, const std::any& userData) override {
    EntityLogic::OnAttached(child, parentTransform, userData);
    // Gives entries such as "P:Attached(C@Hand)": the parent's own tag, the child's tag and the
    // name of the node the child hangs on.
    Trace("Attached(" + TagOf(child) + "@" + parentTransform->gameObject()->name() + ")");
  }
  void OnDetached(EntityLogic* child, const std::any& userData) override {
    EntityLogic::OnDetached(child, userData);
    Trace("Detached(" + TagOf(child) + ")");
  }
  void OnAttachTo(EntityLogic* parent, Engine::Transform* parentTransform, const std::any& userData) override {
    EntityLogic::OnAttachTo(parent, parentTransform, userData);
    Trace("AttachTo(" + TagOf(parent) + ")");
  }
  void OnDetachFrom(EntityLogic* parent, const std::any& userData) override {
    EntityLogic::OnDetachFrom(parent, userData);
    Trace("DetachFrom(" + TagOf(parent) + ")");
  }
  void OnUpdate(float, float) override { ++updates; }

 private:
  // The cast is unchecked and holds because the logic types shown in these tests are TraceEntity
  // and a class derived from it.
  static std::string TagOf(EntityLogic* logic) { return static_cast<TraceEntity*>(logic)->tag; }
  void Trace(const std::string& hook) { g_trace.push_back(tag + ":" + hook); }
};

// Another logic class for the same kind of object.
class OtherEntity : public TraceEntity {
 public:
  ENGINE_CLONEABLE(OtherEntity)
  OtherEntity() = default;

 protected:
  OtherEntity(const OtherEntity&) = default;
};

class EntityComponentTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_trace.clear();
    g_onShow = nullptr;
    FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    auto* events = FrameworkEntry::AddComponent<Framework::EventComponent>();
    entities = FrameworkEntry::AddComponent<EntityComponent>();
    // Requests to this loader stay open until AnswerAll, in contrast to the last test, which takes
    // the loader away and reads a real template.
    entities->SetAssetLoader(assets.MakeLoader());
    ASSERT_TRUE(entities->AddEntityGroup("Game", 60.0f, 16, 60.0f, 0));
    events->Subscribe(Framework::ShowEntitySuccessEventArgs::EventId(),
                      Framework::EventHandler(this, "shown", [this](const void*, const Framework::GameEventArgs& e) {
                        shown.push_back(static_cast<const Framework::ShowEntitySuccessEventArgs&>(e).EntityId);
                      }));
    events->Subscribe(Framework::HideEntityCompleteEventArgs::EventId(),
                      Framework::EventHandler(this, "hidden", [this](const void*, const Framework::GameEventArgs& e) {
                        hidden.push_back(static_cast<const Framework::HideEntityCompleteEventArgs&>(e).EntityId);
                      }));

    // The piece: a plain object with a child node "Hand".
    Engine::GameObject* piece = Engine::GameObject::Create("Chess");
    // The prototype is inactive, yet a shown entity's object is expected to be active, so showing
    // has to switch the instance on.
    piece->SetActive(false);
    Engine::GameObject::Create("Hand", piece->transform());
    assets.prototypes["Entity/Chess"] = piece;
  }

  // Shows the entity, tagged `tag`, and lets its asset arrive.
  Entity* Show(int id, const std::string& tag, EntityLogicType type = EntityLogicType::Of<TraceEntity>()) {
    entities->ShowEntity(id, type, "Entity/Chess", "Game", std::any(tag));
    // A show served from the pool has finished inside ShowEntity; for any other this call is what
    // completes it.
    assets.AnswerAll();
    return entities->GetEntity(id);
  }

  static TraceEntity* Logic(Entity* entity) { return static_cast<TraceEntity*>(entity->Logic()); }

  // Empties the list as it reads it, so a bare call to Trace() serves to discard the entries of
  // the preparation steps.
  std::string Trace() {
    std::string joined;
    for (const std::string& t : g_trace) joined += (joined.empty() ? "" : " ") + t;
    g_trace.clear();
    return joined;
  }

  Testing::FakeAssets assets;
  EntityComponent* entities = nullptr;
  std::vector<int> shown;
  std::vector<int> hidden;
};

TEST_F(EntityComponentTest, HiddenInstanceIsReusedByTheNextShowWithoutSecondInit) {
  entities->ShowEntity(-1, EntityLogicType::Of<TraceEntity>(), "Entity/Chess", "Game", std::any(std::string("A")));
  EXPECT_TRUE(entities->IsLoadingEntity(-1));
  EXPECT_FALSE(entities->HasEntity(-1));
  assets.AnswerAll();
  Entity* first = entities->GetEntity(-1);
  ASSERT_NE(first, nullptr);
  Engine::GameObject* object = first->Handle();
  EXPECT_EQ(Trace(), "A:Init A:Show");
  EXPECT_EQ(object->transform()->parent(), entities->GetEntityGroup("Game")->Root());
  Step(2);
  EXPECT_EQ(shown, std::vector<int>{-1});
  // Two frames were stepped since the show, giving two updates. The frame stepped after the hide
  // must leave the number at 2.
  EXPECT_EQ(Logic(first)->updates, 2);

  entities->HideEntity(-1);
  EXPECT_EQ(Trace(), "A:Hide A:Recycle");
  EXPECT_FALSE(object->activeSelf());
  Step();
  EXPECT_EQ(hidden, std::vector<int>{-1});
  EXPECT_EQ(Logic(first)->updates, 2) << "hidden entities get no updates";

  entities->ShowEntity(-2, EntityLogicType::Of<TraceEntity>(), "Entity/Chess", "Game", std::any(std::string("B")));
  EXPECT_EQ(assets.requests, 1) << "shown from the pool inside the call";
  Entity* second = entities->GetEntity(-2);
  ASSERT_EQ(second, first);
  EXPECT_EQ(second->Handle(), object);
  // A missing "B:Init" shows that the logic was reused, and the count of two shows below proves
  // that its fields were kept in the pool.
  EXPECT_EQ(Trace(), "B:Show");
  EXPECT_EQ(Logic(second)->shows, 2);
  EXPECT_TRUE(object->activeSelf());

  entities->HideEntity(second);
  Trace();
  // The pooled object still carries a TraceEntity, which is not the type asked for, so the logic
  // is replaced and Init runs again while the object itself is reused.
  Entity* other = Show(-3, "C", EntityLogicType::Of<OtherEntity>());
  EXPECT_EQ(other->Handle(), object);
  EXPECT_NE(dynamic_cast<OtherEntity*>(other->Logic()), nullptr);
  EXPECT_EQ(Trace(), "C:Init C:Show") << "another logic class starts afresh on the same object";
}

TEST_F(EntityComponentTest, ShowingAnIdThatIsShownOrLoadingIsRefused) {
  Show(1, "A");
  // The loader is not told to answer, so id 2 remains loading for the rest of the test.
  entities->ShowEntity(2, EntityLogicType::Of<TraceEntity>(), "Entity/Chess", "Game", std::any(std::string("B")));
  const auto show = [this](int id, const std::string& group, EntityLogicType type) {
    entities->ShowEntity(id, type, "Entity/Chess", group, std::any(std::string("X")));
  };
  EXPECT_THROW(show(1, "Game", EntityLogicType::Of<TraceEntity>()), FrameworkException) << "shown";
  EXPECT_THROW(show(2, "Game", EntityLogicType::Of<TraceEntity>()), FrameworkException) << "loading";
  // Id 3 is free in this call and the next, so the unknown group and the empty logic type are what
  // gets refused.
  EXPECT_THROW(show(3, "Nowhere", EntityLogicType::Of<TraceEntity>()), FrameworkException);
  EXPECT_THROW(show(3, "Game", EntityLogicType()), FrameworkException);
  EXPECT_THROW(entities->HideEntity(99), FrameworkException);
  // A group name that is taken is answered with false, not with an exception.
  EXPECT_FALSE(entities->AddEntityGroup("Game", 1.0f, 1, 1.0f, 0));
}

TEST_F(EntityComponentTest, AttachAndDetachRunBothSidesHooksAndMoveTheChild) {
  Entity* parent = Show(1, "P");
  Entity* child = Show(2, "C");
  Trace();
  Engine::Transform* hand = parent->Handle()->transform()->Find("Hand");

  entities->AttachEntity(2, 1, "Hand");
  EXPECT_EQ(Trace(), "P:Attached(C@Hand) C:AttachTo(P)");
  EXPECT_EQ(child->Handle()->transform()->parent(), hand);
  EXPECT_EQ(entities->GetParentEntity(2), parent);
  EXPECT_EQ(entities->GetChildEntities(1), std::vector<Entity*>{child});

  entities->AttachEntity(2, 1, "NoSuchNode");
  // The child is already attached, so it is first detached with both hooks and then attached
  // again. The unknown node costs a warning and falls back to the parent's own object, seen here
  // as "Chess(Clone)".
  EXPECT_EQ(Trace(), "P:Detached(C) C:DetachFrom(P) P:Attached(C@Chess(Clone)) C:AttachTo(P)");
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "NoSuchNode"), 1);
  // Entity 2 hangs below entity 1, so this would close a circle; the next line tries the shortest
  // circle, an entity below itself.
  EXPECT_THROW(entities->AttachEntity(1, 2), FrameworkException) << "below itself";
  EXPECT_THROW(entities->AttachEntity(1, 1), FrameworkException);

  entities->DetachEntity(2);
  EXPECT_EQ(Trace(), "P:Detached(C) C:DetachFrom(P)");
  EXPECT_EQ(child->Handle()->transform()->parent(), entities->GetEntityGroup("Game")->Root());
  EXPECT_EQ(entities->GetParentEntity(2), nullptr);
  entities->DetachEntity(2);
  EXPECT_EQ(Trace(), "") << "not attached: nothing";

  entities->AttachEntity(2, 1, "Hand");
  Trace();
  entities->HideEntity(1);
  EXPECT_EQ(Trace(), "P:Detached(C) C:DetachFrom(P) C:Hide C:Recycle P:Hide P:Recycle")
      << "a hidden parent hides its children first";
  // The hidden child must hang under the group's root again. Left below the parent's object, it
  // would move along with that object when the pool hands it out for another entity.
  EXPECT_EQ(child->Handle()->transform()->parent(), entities->GetEntityGroup("Game")->Root());
}

TEST_F(EntityComponentTest, HideAllCancelsLoadingEntitiesAndHidesLoadedOnes) {
  Show(1, "A");
  Show(2, "B");
  entities->ShowEntity(3, EntityLogicType::Of<TraceEntity>(), "Entity/Chess", "Game", std::any(std::string("C")));
  // No prototype has this name, so an answer would be a failure. Cancelling has to keep its
  // warning away too, which the last check of the test covers.
  entities->ShowEntity(4, EntityLogicType::Of<TraceEntity>(), "Entity/Missing", "Game", std::any(std::string("D")));
  Trace();

  entities->HideAllLoadingEntities();
  EXPECT_TRUE(entities->GetAllLoadingEntityIds().empty());
  entities->HideAllLoadedEntities();
  EXPECT_EQ(Trace(), "A:Hide A:Recycle B:Hide B:Recycle");
  EXPECT_EQ(entities->EntityCount(), 0);

  // The answers come after the cancelling, so the component has to ignore assets for shows that
  // are no longer wanted.
  assets.AnswerAll();
  Step();
  EXPECT_EQ(Trace(), "") << "cancelled shows never happen";
  EXPECT_EQ(hidden, (std::vector<int>{1, 2}));
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Show entity failure"), 0);
}

TEST_F(EntityComponentTest, EntityHiddenDuringItsOwnShowIsHiddenRightAfter) {
  // Hides the entity from inside its own OnShow, before the component has finished showing it.
  g_onShow = [this](TraceEntity& entity) { entities->HideEntity(entity.Id()); };
  Show(1, "A");
  EXPECT_EQ(Trace(), "A:Init A:Show A:Hide A:Recycle");
  EXPECT_FALSE(entities->HasEntity(1));
  Step();
  // The show is still reported although the entity was gone before the frame was stepped, so
  // listeners get a matching pair of events.
  EXPECT_EQ(shown, std::vector<int>{1});
  EXPECT_EQ(hidden, std::vector<int>{1});
}

TEST_F(EntityComponentTest, ShutdownHidesEntitiesAsShutdownWithoutEvents) {
  Show(1, "A");
  Trace();
  FrameworkEntry::Shutdown(Framework::ShutdownType::None);
  // The hooks run as for a normal hide, but OnHide is told of the shutdown, which the trace writes
  // as "Shutdown" in place of "Hide".
  EXPECT_EQ(Trace(), "A:Shutdown A:Recycle");
  EXPECT_TRUE(hidden.empty());
}

// Entities from a template read through the resource component.
TEST_F(EntityComponentTest, EntityShowsFromItsTemplateWithTheLogicTheCallerNames) {
  Testing::ContentFolder content;
  content.Write("Entity/Map/Map.prefab.json", R"({"name": "Map", "children": [{"name": "Points"}]})");
  FrameworkEntry::AddComponent<Framework::ResourceComponent>();
  // Removes the fake loader set in SetUp, so the request goes to the resource component just
  // added.
  entities->SetAssetLoader(nullptr);

  entities->ShowEntity(-1, EntityLogicType::Of<TraceEntity>(), "Assets/GameMain/QResources/Entity/Map/Map.prefab.json",
                       "Game", std::any(std::string("Map")));
  EXPECT_TRUE(entities->IsLoadingEntity(-1));
  // Steps until the entity exists, at most five frames, so the test does not depend on the exact
  // frame in which the asset arrives.
  for (int frame = 0; frame < 5 && !entities->HasEntity(-1); ++frame) Step();
  Entity* map = entities->GetEntity(-1);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Handle()->name(), "Map(Clone)");
  EXPECT_NE(dynamic_cast<TraceEntity*>(map->Logic()), nullptr);
  // The child node comes from the JSON text, which shows that the template's hierarchy was built
  // and not just its top object.
  EXPECT_NE(map->Handle()->transform()->Find("Points"), nullptr);
  EXPECT_EQ(Trace(), "Map:Init Map:Show");
  entities->HideEntity(-1);
}

}  // namespace
