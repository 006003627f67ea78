#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/world/ParticleSystem.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/entity/EntityGroup.h"
#include "framework/event/EventComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/resource/ResourceComponent.h"
#include "game/match/AttachEntityUI.h"
#include "game/match/EntityExtension.h"
#include "game/match/QZEntityLogic.h"
#include "game/match/UIEntity.h"
#include "game/match/UIEntityData.h"
#include "game/startup/tables/QZEntityInfo.h"
#include "runtime/config/GameEntryBase.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using QZ::Main::UIEntity;

// An effect with a particle burst drawn at order 3 and a label canvas at order 2.
constexpr const char* kSparkTemplate = R"({
 "name": "Spark",
 "components": [],
 "children": [
  {"name": "Burst", "components": [{"type": "ParticleSystem", "fields": {"rateOverTime": 0}},
                                   {"type": "ParticleSystemRenderer", "fields": {"sortingOrder": 3}}], "children": []},
  {"name": "Label", "components": [{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 2}}],
   "children": []}
 ]
})";

constexpr const char* kEntityInfo =
    "#\tEntityInfo\n"
    "#\tId\t#Note\tAssetName\tGroupName\n"
    "#\tint\t\tstring\tstring\n"
    "\t7\tspark\tSpark\tEffect\n";

class UIEntityTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previousContent_ = Engine::Application::contentPath();
    std::filesystem::create_directories(content_.path() / "Entity");
    std::ofstream(content_.path() / "Entity" / "Spark.prefab.json") << kSparkTemplate;
    Engine::Application::SetContentPath(content_.path().string());

    Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>();
    entities = Framework::FrameworkEntry::AddComponent<Framework::EntityComponent>();
    ASSERT_TRUE(entities->AddEntityGroup("Effect", 60.0f, 4, 60.0f, 0));
    auto* tables = Framework::FrameworkEntry::AddComponent<Framework::DataTableComponent>();
    ASSERT_TRUE(tables->CreateDataTable<QZ::Main::QZEntityInfo>()->ParseData(kEntityInfo));
    QZ::GameEntryBase::SetEntity(entities);
    QZ::GameEntryBase::SetDataTable(tables);

    canvas = Engine::GameObject::CreateUI("FormCanvas")->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(5000);
    form = Engine::GameObject::CreateUI("Form", canvas->transform())->AddComponent<QZ::Main::AttachEntityUI>();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Engine::Application::SetContentPath(previousContent_);
  }

  // Shows the spark for the form and waits for it.
  UIEntity* ShowSpark() {
    data = std::make_unique<QZ::Main::UIEntityData>(form, 1);
    QZ::Main::EntityExtension::ShowEntity(*entities, Framework::EntityLogicType::Of<UIEntity>(), 7, *data);
    for (int frame = 0; frame < 10 && shownSpark() == nullptr; ++frame) Step();
    return shownSpark();
  }
  UIEntity* shownSpark() const {
    Framework::Entity* entity = entities->GetEntity("Assets/GameMain/QResources/Entity/Spark.prefab.json");
    return entity != nullptr ? dynamic_cast<UIEntity*>(entity->Logic()) : nullptr;
  }

  Framework::EntityComponent* entities = nullptr;
  Engine::Canvas* canvas = nullptr;
  QZ::Main::AttachEntityUI* form = nullptr;
  std::unique_ptr<QZ::Main::UIEntityData> data;

 private:
  Testing::TempDir content_;
  std::string previousContent_;
};

TEST_F(UIEntityTest, EntityDrawsAboveItsFormUntilDespawned) {
  UIEntity* spark = ShowSpark();
  ASSERT_NE(spark, nullptr);
  auto* burst = spark->transform()->Find("Burst")->gameObject()->GetComponent<Engine::ParticleSystemRenderer>();
  auto* label = spark->transform()->Find("Label")->gameObject()->GetComponent<Engine::Canvas>();
  EXPECT_EQ(spark->transform()->parent(), form->transform());
  EXPECT_EQ(burst->sortingOrder(), 5003);
  EXPECT_EQ(label->ownSortingOrder(), 5002);
  EXPECT_EQ(burst->gameObject()->layer(), Engine::LayerMask::kUI);
  ASSERT_EQ(form->AttachEntity().size(), 1u);

  form->ClearAttachEntity();
  EXPECT_EQ(burst->sortingOrder(), 3);
  EXPECT_EQ(label->ownSortingOrder(), 2);
  EXPECT_EQ(spark->changeOrder, 0);
  EXPECT_TRUE(form->AttachEntity().empty());
  EXPECT_EQ(spark->transform()->parent(), entities->GetEntityGroup("Effect")->Root());
  EXPECT_EQ(data->Parent(), nullptr) << "the hide lets go of the form";
  EXPECT_EQ(shownSpark(), nullptr);
}

TEST_F(UIEntityTest, EntityForAnInactiveFormIsHiddenAtOnce) {
  form->gameObject()->SetActive(false);
  data = std::make_unique<QZ::Main::UIEntityData>(form, 1);
  QZ::Main::EntityExtension::ShowEntity(*entities, Framework::EntityLogicType::Of<UIEntity>(), 7, *data);
  Step(5);
  EXPECT_EQ(shownSpark(), nullptr);
  EXPECT_TRUE(form->AttachEntity().empty());
}

TEST_F(UIEntityTest, UnknownEntityRowIsAWarningAndPlainLogicOnlyPlaces) {
  QZ::EntityData plain(2);
  QZ::Main::EntityExtension::ShowEntity(*entities, Framework::EntityLogicType::Of<QZ::Main::QZEntityLogic>(), 99,
                                        plain);
  EXPECT_TRUE(logs->Contains("找不到实体Id:99的具体信息"));

  plain.SetPosition({1, 2, 3});
  QZ::Main::EntityExtension::ShowEntity(*entities, Framework::EntityLogicType::Of<QZ::Main::QZEntityLogic>(), 7,
                                        plain);
  Step(5);
  Framework::Entity* entity = entities->GetEntity("Assets/GameMain/QResources/Entity/Spark.prefab.json");
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->transform()->position(), Engine::Vector3(1, 2, 3));
}

}  // namespace
