/*
 * Takes entities through show, attach and hide, and checks the records that say who they are and
 * where they stand. The fixture's Show requests an entity, answers the queued asset load and
 * returns the finished object, ready for use. An entity keeps a pointer to the record it was shown
 * with, so the records on a test's stack must outlive that use. The tests at the end bind values
 * to UI components and need no entities.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/entity/EntityLogicType.h"
#include "runtime/bind/BindValue.h"
#include "runtime/bind/ComponentAutoBindTool.h"
#include "runtime/bind/UIBindExtension.h"
#include "runtime/entity/Entity.h"
#include "runtime/entity/EntityData.h"
#include "runtime/entity/EntityExtensionBase.h"
#include "runtime/entity/VQXEntityData.h"
#include "EntityTestSupport.h"

namespace {

using QZ::EntityData;
using QZ::EntityExtensionBase;

class EntityTest : public Testing::EntityRunTest {
 protected:
  // ShowEntity only queues the asset request here. Without AnswerAll the lookup would run before
  // the object is there.
  QZ::Entity* Show(int id, EntityData* data) {
    entities->ShowEntity(id, Framework::EntityLogicType::Of<QZ::Entity>(), "Piece", "Game", data);
    AnswerAll();
    return EntityExtensionBase::GetGameEntity(*entities, id);
  }
};

TEST_F(EntityTest, GeneratedIdsCountDownByOneAcrossRecordKinds) {
  // Only the distance from this first id is checked, so ids used up earlier do not matter. If it
  // is -5, the next three are -6, -7 and -8.
  const int first = QZ::EntityDataAutoId(1).Id();
  EXPECT_LT(first, 0);
  EXPECT_EQ(QZ::EntityDataAutoId(1).Id(), first - 1);
  EXPECT_EQ(QZ::EntityDataAutoId(2).Id(), first - 2);
  // The form with one argument takes the type, and the id is generated.
  const EntityData byType(5);
  EXPECT_EQ(byType.Id(), first - 3);
  EXPECT_EQ(byType.TypeId(), 5);
}

TEST_F(EntityTest, ClearZeroesIdsAndTheWholeRotationButKeepsTheRest) {
  EntityData data(-9, 3);
  data.SetInfoId(40);
  data.SetParentEntityId(-2);
  data.SetPosition(Engine::Vector3(1, 2, 3));
  data.Clear();
  EXPECT_EQ(data.Id(), 0);
  EXPECT_EQ(data.TypeId(), 0);
  EXPECT_EQ(data.Position(), Engine::Vector3());
  // The identity has w = 1. Four zeros describe no rotation at all, so a reused record needs its
  // rotation set again.
  EXPECT_EQ(data.Rotation(), Engine::Quaternion(0, 0, 0, 0)) << "not the identity";
  // These two survive Clear, so whoever reuses the record has to set them as well.
  EXPECT_EQ(data.InfoId(), 40);
  EXPECT_EQ(data.ParentEntityId(), -2);
}

TEST_F(EntityTest, ShowPlacesFromTheRecordOrLogsAndStays) {
  EntityData data(-1, 1);
  data.SetPosition(Engine::Vector3(2, 3, 0));
  data.SetRotation(Engine::Quaternion::Euler(0, 0, 90));
  QZ::Entity* entity = Show(-1, &data);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->Name(), "[Entity -1]");
  EXPECT_EQ(entity->transform()->localPosition(), Engine::Vector3(2, 3, 0));
  EXPECT_EQ(entity->EntityData(), &data);
  entities->HideEntity(-1);

  // The user data is a string and not a record: the entity is still shown, but it gets no data and
  // no placement.
  entities->ShowEntity(-2, Framework::EntityLogicType::Of<QZ::Entity>(), "Piece", "Game", std::string("no record"));
  AnswerAll();
  EXPECT_TRUE(logs->Contains("Entity data is invalid."));
  EXPECT_EQ(EntityExtensionBase::GetGameEntity(*entities, -2)->EntityData(), nullptr);
  EXPECT_EQ(entity->transform()->localPosition(), Engine::Vector3(2, 3, 0)) << "left at its previous place";
}

TEST_F(EntityTest, HideDetachesAttachedEntitiesAndReturnsReparentedOnesToTheirGroup) {
  EntityData parentData(-10, 1);
  EntityData childData(-11, 1);
  QZ::Entity* parent = Show(-10, &parentData);
  QZ::Entity* child = Show(-11, &childData);
  EntityExtensionBase::AttachEntity(*entities, *child, -10, "");
  // The test notes the parent in the record itself, to match the attachment made above.
  childData.SetParentEntityId(-10);
  EntityExtensionBase::HideEntity(*entities, child);
  EXPECT_FALSE(entities->HasEntity(-11));
  EXPECT_TRUE(entities->GetChildEntities(-10).empty());
  EXPECT_TRUE(entities->HasEntity(-10));

  EntityData movedData(-12, 1);
  QZ::Entity* moved = Show(-12, &movedData);
  Engine::Transform* foreign = Engine::GameObject::Create("Foreign")->transform();
  // This move goes past the entity component, and the record notes the foreign parent. Hiding must
  // undo it, or the object would stay under "Foreign" instead of its group's root.
  moved->transform()->SetParent(foreign);
  movedData.SetParentTransform(foreign);
  EntityExtensionBase::HideEntity(*entities, moved);
  EXPECT_FALSE(entities->HasEntity(-12));
  EXPECT_EQ(moved->transform()->parent(), entities->GetEntityGroup("Game")->Root());
  EXPECT_EQ(foreign->childCount(), 0);

  EntityExtensionBase::ForceHideEntity(*entities, -999);  // unknown: nothing
  EntityExtensionBase::HideEntity(*entities, parent);
  EXPECT_EQ(entities->EntityCount(), 0);
}

TEST_F(EntityTest, VQXRecordFillsAndClearsItsSlots) {
  QZ::VQXEntityData data;
  // The arguments are the id, the type, the hotfix name and the user data; Clear has to empty the
  // last two as well as the numbers.
  data.Fill(-4, 2, "HFChess", 7);
  EXPECT_EQ(data.Id(), -4);
  EXPECT_EQ(data.HotfixEntityName(), "HFChess");
  data.Clear();
  EXPECT_EQ(data.Id(), 0);
  EXPECT_TRUE(data.HotfixEntityName().empty());
  EXPECT_FALSE(data.UserData().has_value());
}

// --- value binding ---

TEST_F(EntityTest, BindValueNotifiesOnChangeOnlyAndShowsNewBindingsAtOnce) {
  QZ::BindValue<int> value(5);
  int calls = 0;
  // The handler is held by a shared pointer, so the same one can be passed to Bind again below and
  // be recognised.
  auto handler = std::make_shared<const std::function<void(const int&)>>([&calls](const int&) { ++calls; });
  value.Bind(handler);
  EXPECT_EQ(calls, 1) << "a new binding sees the current value";
  value.SetValue(5);
  EXPECT_EQ(calls, 1);

  auto* text = Engine::GameObject::CreateUI("Label")->AddComponent<Engine::Text>();
  // This binding raises calls from 1 to 2, since the first handler is notified too, and the change
  // to 6 makes it 3.
  QZ::UIBindExtension::BindValue(text, value);
  EXPECT_EQ(text->text(), "5");
  value.SetValue(6);
  EXPECT_EQ(text->text(), "6");
  EXPECT_EQ(calls, 3) << "every binding and every change notifies all handlers";

  // Binding a bound handler again notifies again, and it stays bound once.
  const int bound = value.BindingCount();
  value.Bind(handler);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(value.BindingCount(), bound);
  value.SetValue(8);
  EXPECT_EQ(calls, 5);
  // Puts the label back to "6", the text it must keep once it is unbound and the value moves on to
  // 7.
  value.SetValue(6);

  auto* slider = Engine::GameObject::CreateUI("Slider")->AddComponent<Engine::Slider>();
  const int before = value.BindingCount();
  QZ::UIBindExtension::BindValue(slider, value);
  EXPECT_EQ(value.BindingCount(), before) << "sliders are not bound";
  value.Unbind(text);
  value.SetValue(7);
  EXPECT_EQ(text->text(), "6");
}

TEST_F(EntityTest, BindComponentRefusesBadIndexesAndTypes) {
  auto* object = Engine::GameObject::CreateUI("Form");
  auto* tool = object->AddComponent<QZ::ComponentAutoBindTool>();
  auto* text = object->AddComponent<Engine::Text>();
  // Fills index 0 only, so index 1 is the first one past the end.
  tool->m_BindComs.emplace_back(text);
  EXPECT_EQ(tool->GetBindComponent<Engine::Text>(0), text);
  EXPECT_EQ(tool->GetBindComponent<Engine::Text>(1), nullptr);
  EXPECT_TRUE(logs->Contains("索引无效"));
  // The index is valid but holds a Text, so the answer is null and not a wrong cast. The two
  // logged texts mean "index invalid" and "type invalid".
  EXPECT_EQ(tool->GetBindComponent<Engine::Slider>(0), nullptr);
  EXPECT_TRUE(logs->Contains("类型无效"));
}

}  // namespace
