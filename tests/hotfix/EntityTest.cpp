/*
 * Checks how the layer's entities, scripts and effects live inside the engine's objects. The
 * fixture starts the layer, adds an entity component whose assets the test answers itself, and
 * fills the entity table with one type. An entity is requested through EntityExtension, and only
 * after the assets are answered and a frame has run does Shown find its host and, through it, the
 * layer object. The tests then hide it and check that its data went back to the reference pool.
 * Scripts and particle effects are tested on plain game objects without entities.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/world/ParticleSystem.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityComponent.h"
#include "framework/entity/EntityGroup.h"
#include "framework/pool/ReferencePool.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/entity/EntityExtension.h"
#include "hotfix/entity/HFEntityData.h"
#include "hotfix/entity/HFEntityLogic.h"
#include "hotfix/host/HFClassDomain.h"
#include "hotfix/host/HFEntityLogicHost.h"
#include "hotfix/host/HFMonoHost.h"
#include "hotfix/util/HFMono.h"
#include "hotfix/util/HFSceneExtension.h"
#include "framework/UIComponentFakeAssets.h"
#include "HotfixUITest.h"
#include "runtime/util/AssetUtility.h"

namespace {

using QZ::Hotfix::CustomEntityData;
using QZ::Hotfix::EntityExtension;
using QZ::Hotfix::HFEntityLogicHost;
using QZ::Hotfix::HFGameEntry;

// The main layer's entity component with the group "Game", its assets
// answered by the test, and the layer's entity table with type 1.
class HotfixEntityTest : public Testing::HotfixUITest {
 protected:
  void SetUp() override {
    HotfixUITest::SetUp();
    HFGameEntry::Start();
    entities = Framework::FrameworkEntry::AddComponent<Framework::EntityComponent>();
    // The loader is replaced before an entity is requested, so that requests wait until the test
    // answers them.
    entities->SetAssetLoader(assets.MakeLoader());
    entities->AddEntityGroup("Game", 60, 16, 60, 0);
    QZ::GameEntryBase::SetEntity(entities);
    ASSERT_TRUE(HFGameEntry::DataTable().CreateDataTable<QZ::Hotfix::HFEntityInfo>()->ParseData(
        std::string_view("\t1\t\tTest/Custom\n")));
    Engine::GameObject* prototype = Engine::GameObject::Create("Custom");
    prototype->SetActive(false);
    // The key has to be the path that showing type 1 asks for, so it is built with AssetUtility
    // from the name in the table row.
    assets.prototypes[QZ::AssetUtility::GetEntityAsset("Test/Custom", false)] = prototype;
  }
  // The layer entity of the shown entity of the id.
  template <class T>
  T* Shown(int id) {
    assets.AnswerAll();
    Step();
    Framework::Entity* entity = entities->GetEntity(id);
    // Gives null when the entity is not there, its logic is another host, or the host has no layer
    // object of type T. Callers must check the result before use.
    auto* host = entity ? dynamic_cast<HFEntityLogicHost*>(entity->Logic()) : nullptr;
    return host ? dynamic_cast<T*>(host->HotfixEntity()) : nullptr;
  }

  Framework::EntityComponent* entities = nullptr;
  Testing::FakeAssets assets;
};

TEST_F(HotfixEntityTest, ACustomEntityKeepsItsDataWhileShownAndGivesItBackOnceOnHide) {
  CustomEntityData* data = CustomEntityData::Create();
  data->SetPosition({1.0f, 2.0f, 0.0f});
  const int id = EntityExtension::Show(*entities, data);
  // Show returns the id of the data, by which the entity is found later.
  EXPECT_EQ(id, data->Id);
  auto* custom = Shown<QZ::Hotfix::CustomEntity>(id);
  ASSERT_NE(custom, nullptr);
  // The entity holds this very object, not a copy, so the data must not be released while it is
  // shown.
  EXPECT_EQ(custom->mEntityData, data);
  EXPECT_EQ(custom->Id(), id);
  EXPECT_EQ(custom->transform()->localPosition().y, 2.0f);

  custom->Hide();
  // Hiding takes effect within the next frame, so the checks wait for one step.
  Step();
  EXPECT_FALSE(entities->HasEntity(id));
  // The pointer is cleared when the data goes back; if it stayed, a second hide could release the
  // same data twice.
  EXPECT_EQ(custom->mEntityData, nullptr);
  EXPECT_FALSE(Framework::ReferencePool::IsAcquired(data));
}

TEST_F(HotfixEntityTest, AUIEntityGoesBackUnderItsGroupOnHideAndForeignDataIsNotKept) {
  auto* data = Framework::ReferencePool::Acquire<QZ::Hotfix::HFEntityData>();
  // The id is chosen by the test, and 1 is the type with a row in the table.
  data->Fill(-900, 1);
  const int id = EntityExtension::ShowHotfixEntity(*entities, "HFUIEntityLogic", data, "Game", 0);
  auto* logic = Shown<QZ::Hotfix::HFUIEntityLogic>(id);
  ASSERT_NE(logic, nullptr);
  Engine::GameObject* form = Engine::GameObject::Create("Form");
  // Moves the entity out of its group, as happens when it is placed in a form. Hiding has to undo
  // this.
  logic->transform()->SetParent(form->transform());
  Engine::Transform* groupRoot = entities->GetEntityGroup("Game")->Root();
  // Called directly and not through the component, so only the logic's own part of hiding is
  // tested.
  logic->OnHide(false, {});
  EXPECT_EQ(logic->transform()->parent(), groupRoot);
  EXPECT_FALSE(Framework::ReferencePool::IsAcquired(data));

  // Shown with something that is not an HFEntityData: nothing is kept, nothing goes back.
  logic->OnShow(std::string("not data"));
  EXPECT_EQ(logic->mEntityData, nullptr);
  // Hiding with no data held must pass without a release; the earlier data is already back in the
  // pool.
  logic->OnHide(false, {});
}

TEST_F(HotfixEntityTest, AnEntityNamingNoLayerEntityClassRunsWithoutALayerObject) {
  // Each case shows an entity of its own type, so that each makes a new host.
  ASSERT_TRUE(HFGameEntry::DataTable().GetDataTable<QZ::Hotfix::HFEntityInfo>()->ParseData(
      std::string_view("\t2\t\tTest/Other\n")));
  Engine::GameObject* other = Engine::GameObject::Create("Other");
  other->SetActive(false);
  assets.prototypes[QZ::AssetUtility::GetEntityAsset("Test/Other", false)] = other;
  struct Case {
    const char* what;
    std::string className;
    int id;
    int typeId;
  };
  // HomeForm is a class the layer does know, but a form and no entity. It must end with the same
  // error as a name that does not exist.
  for (const Case& c : {Case{"an unknown class", "NoSuchEntity", -910, 1}, Case{"a form class", "HomeForm", -911, 2}}) {
    SCOPED_TRACE(c.what);
    logs->Clear();
    auto* data = Framework::ReferencePool::Acquire<QZ::Hotfix::HFEntityData>();
    data->Fill(c.id, c.typeId);
    // The show itself succeeds and returns the id; the missing class is noticed only when the host
    // looks for it.
    ASSERT_EQ(EntityExtension::ShowHotfixEntity(*entities, c.className, data, "Game", 0), c.id);
    assets.AnswerAll();
    Step();
    Framework::Entity* entity = entities->GetEntity(c.id);
    ASSERT_NE(entity, nullptr);
    const auto* host = dynamic_cast<HFEntityLogicHost*>(entity->Logic());
    // The host is there although it carries no layer object, so code that uses HotfixEntity must
    // allow for null.
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->HotfixEntity(), nullptr);
    const std::string missing = "Can not find hot-update entity class 'QZ.Hotfix." + c.className + "'.";
    EXPECT_EQ(logs->Count(Engine::LogType::Error, missing), 1);

    // The host's own part goes on: it updates, hides, and no layer data is left held.
    Step(2);
    entities->HideEntity(c.id);
    Step();
    EXPECT_FALSE(entities->HasEntity(c.id));
    // No layer object ever took the data, so its release cannot depend on one.
    EXPECT_FALSE(Framework::ReferencePool::IsAcquired(data));
  }
}

// A script that counts the host's calls.
class CountingBehavior final : public QZ::Hotfix::HFBehavior {
 public:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  int enables = 0;
  int disables = 0;
  int updates = 0;
  int lateUpdates = 0;
};

TEST_F(HotfixEntityTest, AScriptHostMakesItsNamedScriptAndHandsItTheFrameHooks) {
  // Registered under the full name with the prefix QZ.Hotfix., while SetHotfixScript is given only
  // the last part.
  QZ::Hotfix::HFClassDomain::Domain().RegisterType("QZ.Hotfix.TestCountingBehavior", [] {
    // std::any is read back by its exact type, so the script is converted to a pointer to the base
    // first. A shared_ptr to CountingBehavior inside would not match.
    return std::any(std::shared_ptr<QZ::Hotfix::HFMono>(std::make_shared<CountingBehavior>()));
  });
  Engine::GameObject* object = Engine::GameObject::Create("Scripted");
  auto* host = object->AddComponent<QZ::Hotfix::HFMonoHost>();
  host->SetHotfixScript("TestCountingBehavior");
  auto* script = dynamic_cast<CountingBehavior*>(host->HotfixScript());
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->Mono(), host);
  EXPECT_EQ(script->gameObject(), object);
  Step(2);
  // The exact number of updates is left open; what matters is that each one had its late update.
  EXPECT_GE(script->updates, 2);
  EXPECT_EQ(script->lateUpdates, script->updates);
  object->SetActive(false);
  EXPECT_EQ(script->disables, 1);
  object->SetActive(true);
  // The host was already enabled when the script was set, so that first enabling never reached the
  // script. Only the reactivation counts: 1, not 2.
  EXPECT_EQ(script->enables, 1);

  // Replaces the first script even though the new one is not found, so the script pointer from
  // above is not used after this.
  host->SetHotfixScript("NoSuchScript");
  EXPECT_EQ(host->HotfixScript(), nullptr);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "Can not find hot-update script class 'QZ.Hotfix.NoSuchScript'."), 1);
}

TEST_F(HotfixEntityTest, PlayFxSortsTheSystemsAboveItsCanvasAndHidesAfterTheLongestOne) {
  Engine::GameObject* form = Engine::GameObject::Create("Form");
  form->AddComponent<Engine::Canvas>()->SetSortingOrder(10);
  // Builds an effect of two particle systems, each on a child object of its own, below the form
  // whose canvas gives the base order.
  const auto effect = [&](const char* name, float first, float second) {
    Engine::GameObject* fx = Engine::GameObject::Create(name, form->transform());
    for (const float duration : {first, second}) {
      Engine::GameObject* part = Engine::GameObject::Create("Part", fx->transform());
      auto* system = part->AddComponent<Engine::ParticleSystem>();
      system->main.duration = duration;
      system->main.loop = false;
      // Off, so that a playing system proves that PlayFx started it.
      system->main.playOnAwake = false;
      part->AddComponent<Engine::ParticleSystemRenderer>();
    }
    return fx;
  };
  Engine::GameObject* fx = effect("Fx", 1.0f, 2.0f);
  QZ::Hotfix::HFSceneExtension::PlayFx(fx, 5, true);
  Step();
  for (auto* system : fx->GetComponentsInChildren<Engine::ParticleSystem>()) {
    // The canvas order 10 plus the 5 passed to PlayFx.
    EXPECT_EQ(system->renderer()->sortingOrder(), 15);
    EXPECT_TRUE(system->isPlaying());
  }
  // After 1.8 seconds the system of 1 second is over but that of 2 is not, so the effect must
  // still show. Another 0.4 makes 2.2, past the longer one.
  RunFor(1.8);
  EXPECT_TRUE(fx->activeSelf());
  RunFor(0.4);
  EXPECT_FALSE(fx->activeSelf());

  // Systems of duration 0 never hide their effect.
  Engine::GameObject* still = effect("Still", 0.0f, 0.0f);
  // This call passes the transform where the first passed the object, and PlayFx takes both.
  QZ::Hotfix::HFSceneExtension::PlayFx(still->transform(), 0, true);
  // With a longest duration of 0 a timer would end at once, so one second is ample to show that
  // none hides the effect.
  RunFor(1.0);
  EXPECT_TRUE(still->activeSelf());
}

}  // namespace
