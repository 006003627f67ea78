/*
 * Shows entities attached to a UI form and checks their sorting order, parent and lifetime against
 * the form's. SetUp builds the whole chain: prefab templates, an entity table row, an entity group
 * and an open form whose canvas order is known. ShowSpark then asks for the entity and steps
 * frames until its logic appears. The tests cover the form's exit, a form that is inactive when
 * the entity arrives, and entities without a form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/world/ParticleSystem.h"
#include "framework/entity/EntityComponent.h"
#include "framework/entity/EntityGroup.h"
#include "framework/ui/UIForm.h"
#include "game/FormTest.h"
#include "game/match/AttachEntityUI.h"
#include "game/match/EntityExtension.h"
#include "game/match/QZEntityLogic.h"
#include "game/match/UIEntity.h"
#include "game/match/UIEntityData.h"
#include "game/startup/tables/QZEntityInfo.h"

namespace {

using QZ::Main::UIEntity;

// The full asset name, by which the entity is looked up. SetUp writes the same template under the
// shorter path "Entity/Spark.prefab.json".
constexpr const char* kSparkAsset = "Assets/GameMain/QResources/Entity/Spark.prefab.json";

// An effect with a particle burst drawn at order 3 and a label canvas at order 2.
constexpr const char* kSparkTemplate = R"({
 "name": "Spark",
 "children": [
  {"name": "Burst", "components": [{"type": "ParticleSystem", "fields": {"rateOverTime": 0}},
                                   {"type": "ParticleSystemRenderer", "fields": {"sortingOrder": 3}}]},
  {"name": "Label", "rect": {}, "components": [{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 2}}]}
 ]
})";

// A form of the kit in the group "Second" (depth 1): its canvas comes to 5000 + 100.
constexpr const char* kFormTemplate = R"({
 "name": "Effects",
 "rect": {"sizeDelta": [1080, 1920]},
 "components": [{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 0}},
                {"type": "TestAttachEntityUI"}]
})";

class UIEntityTest : public Testing::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // The form template names its logic component "TestAttachEntityUI", so the type has to be
    // registered before the form opens. TearDown removes it again, as the registry is shared by
    // the whole program.
    Engine::ComponentRegistry::Instance().Register<QZ::Main::AttachEntityUI>("TestAttachEntityUI");
    content->Write("Entity/Spark.prefab.json", kSparkTemplate);
    content->Write("UI/Effects.prefab.json", kFormTemplate);
    // Row 7 leads to the Spark prefab and the group "Effect". The group added below must carry
    // that same name for the entity to have a place to go.
    Table<QZ::Main::QZEntityInfo>("\t7\tspark\tSpark\tEffect\n");
    entities = Framework::FrameworkEntry::AddComponent<Framework::EntityComponent>();
    ASSERT_TRUE(entities->AddEntityGroup("Effect", 60.0f, 4, 60.0f, 0));
    QZ::GameEntryBase::SetEntity(entities);

    serialId = ui->OpenUIForm("Assets/GameMain/QResources/UI/Effects.prefab.json", "Second");
    Settle();
    Framework::UIForm* opened = ui->GetUIForm(serialId);
    ASSERT_NE(opened, nullptr);
    form = dynamic_cast<QZ::Main::AttachEntityUI*>(opened->Logic());
    ASSERT_NE(form, nullptr);
  }
  void TearDown() override {
    Engine::ComponentRegistry::Instance().Unregister("TestAttachEntityUI");
    FormTest::TearDown();
  }

  // Shows the spark for the form and waits for it.
  UIEntity* ShowSpark() {
    // The fixture owns the data, because ShowEntity takes it by reference and the entity arrives
    // frames later. The exit test also reads it after the entity is hidden.
    data = std::make_unique<QZ::Main::UIEntityData>(form, 1);
    QZ::Main::EntityExtension::ShowEntity(*entities, Framework::EntityLogicType::Of<UIEntity>(), 7, *data);
    // Showing is not immediate, so up to ten frames are given. If the entity never comes, the
    // result is null and the caller's ASSERT_NE reports it.
    for (int frame = 0; frame < 10 && ShownSpark() == nullptr; ++frame) Step();
    return ShownSpark();
  }
  // Null both when no such entity is shown and when its logic is not a UIEntity.
  UIEntity* ShownSpark() const {
    Framework::Entity* entity = entities->GetEntity(kSparkAsset);
    return entity != nullptr ? dynamic_cast<UIEntity*>(entity->Logic()) : nullptr;
  }

  Framework::EntityComponent* entities = nullptr;
  QZ::Main::AttachEntityUI* form = nullptr;
  int serialId = 0;
  std::unique_ptr<QZ::Main::UIEntityData> data;
};

TEST_F(UIEntityTest, EntityDrawsAboveItsFormUntilTheFormExits) {
  ASSERT_EQ(form->GetComponent<Engine::Canvas>()->sortingOrder(), 5100);
  UIEntity* spark = ShowSpark();
  ASSERT_NE(spark, nullptr);
  auto* burst = spark->transform()->Find("Burst")->gameObject()->GetComponent<Engine::ParticleSystemRenderer>();
  auto* label = spark->transform()->Find("Label")->gameObject()->GetComponent<Engine::Canvas>();
  EXPECT_EQ(spark->transform()->parent(), form->transform());
  // The form's order is added to each part's own: 5100 + 3 for the burst and 5100 + 2 for the
  // label. The parts keep their order among themselves and all draw above the form.
  EXPECT_EQ(burst->sortingOrder(), 5103);
  EXPECT_EQ(label->ownSortingOrder(), 5102);
  EXPECT_EQ(burst->gameObject()->layer(), Engine::LayerMask::kUI);
  ASSERT_EQ(form->AttachEntity().size(), 1u);

  form->Exit();
  // Leaving must undo the shift, 5103 back to 3 and 5102 back to 2. Otherwise an instance shown
  // again would start from the raised values and be shifted twice.
  EXPECT_EQ(burst->sortingOrder(), 3);
  EXPECT_EQ(label->ownSortingOrder(), 2);
  EXPECT_EQ(spark->changeOrder, 0);
  EXPECT_TRUE(form->AttachEntity().empty());
  // The entity moves back under its group's root, so it is no longer a child of the form that is
  // going away.
  EXPECT_EQ(spark->transform()->parent(), entities->GetEntityGroup("Effect")->Root());
  EXPECT_EQ(data->Parent(), nullptr) << "the hide lets go of the form";
  EXPECT_EQ(ShownSpark(), nullptr);
  EXPECT_FALSE(ui->HasUIForm(serialId)) << "closed at once";
}

TEST_F(UIEntityTest, EntityForAnInactiveFormIsHiddenAtOnce) {
  // The form is switched off before the request, so the entity finds an inactive parent when it
  // arrives. The five frames below let the load finish; checking earlier would pass merely because
  // nothing had loaded yet.
  form->gameObject()->SetActive(false);
  data = std::make_unique<QZ::Main::UIEntityData>(form, 1);
  QZ::Main::EntityExtension::ShowEntity(*entities, Framework::EntityLogicType::Of<UIEntity>(), 7, *data);
  Step(5);
  EXPECT_EQ(ShownSpark(), nullptr);
  EXPECT_TRUE(form->AttachEntity().empty());
  EXPECT_FALSE(logs->Contains("shown without its form"));
}

TEST_F(UIEntityTest, UnknownEntityRowIsAWarningAndPlainLogicOnlyPlaces) {
  // One data object serves both calls: row 99 does not exist and yields only the warning, after
  // which the same data is shown through row 7.
  QZ::EntityData plain(2);
  QZ::Main::EntityExtension::ShowEntity(*entities, Framework::EntityLogicType::Of<QZ::Main::QZEntityLogic>(), 99,
                                        plain);
  EXPECT_TRUE(logs->Contains("找不到实体Id:99的具体信息"));

  plain.SetPosition({1, 2, 3});
  QZ::Main::EntityExtension::ShowEntity(*entities, Framework::EntityLogicType::Of<QZ::Main::QZEntityLogic>(), 7,
                                        plain);
  Step(5);
  // Looked up directly, since ShownSpark answers only for UIEntity logic and this entity has
  // QZEntityLogic.
  Framework::Entity* entity = entities->GetEntity(kSparkAsset);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->transform()->position(), Engine::Vector3(1, 2, 3));
}

}  // namespace
