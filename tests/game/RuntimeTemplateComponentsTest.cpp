/*
 * Loads a screen template from JSON and checks that the list and the lightning bolt in it receive
 * their fields and build their content. The template names component types and other nodes by
 * text, so the types must be registered before it is instantiated, and a frame must run before the
 * results are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/AssetTestFixture.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateAsset.h"
#include "engine/template/TemplateBuilder.h"
#include "game/RegisterGameComponents.h"
#include "runtime/effect/UVChainLightning.h"
#include "runtime/ui/ScrollList.h"

namespace {

// A task list as a screen template places it: a 300 x 400 scroll view with
// its content, a 100-high cell template beside it, two cells per row; and a
// bolt between two points.
constexpr const char* kListForm = R"({
  "name": "TaskForm",
  "rect": {"sizeDelta": [1080, 1920]},
  "children": [
    {"name": "List", "rect": {"sizeDelta": [300, 400]},
     "components": [
       {"type": "ScrollRect", "fields": {"content": "List/Content", "horizontal": false}},
       {"type": "ScrollList", "fields": {"item": "Cell", "maxPerLine": 2, "rowSpace": 10, "marginTop": 5,
                                         "childCount": 9}}],
     "children": [{"name": "Content", "rect": {"sizeDelta": [300, 0]}}]},
    {"name": "Cell", "active": false, "rect": {"sizeDelta": [120, 100]}},
    {"name": "From"},
    {"name": "To"},
    {"name": "Bolt", "transform": {"position": [0, 0, 0]},
     "components": [{"type": "LineRenderer", "fields": {"startWidth": 0.3}},
                    {"type": "UVChainLightning", "fields": {"start": "From", "target": "To", "displacement": 4}}]}]
})";

class RuntimeTemplateComponentsTest : public AssetTesting::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    // The template refers to types such as "ScrollList" by name, and the registry is what turns
    // those names into components.
    QZ::Main::RegisterGameComponents(Engine::ComponentRegistry::Instance());
  }
};

TEST_F(RuntimeTemplateComponentsTest, TemplatesPlaceTheListAndTheBoltWithTheirFields) {
  Write("UI/Forms/TaskForm.prefab.json", kListForm);
  const Engine::TemplateAsset* asset = Engine::AssetDatabase::LoadTemplate("UI/Forms/TaskForm.prefab.json");
  ASSERT_NE(asset, nullptr);
  Engine::GameObject* form = Engine::TemplateBuilder::Instantiate(*asset);
  ASSERT_NE(form, nullptr);
  // The cells and the bolt's points are checked after this frame, which gives the new components
  // their chance to run.
  Step();

  auto* list = form->transform()->Find("List")->gameObject()->GetComponent<QZ::ScrollList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->MaxPerLine(), 2);
  EXPECT_EQ(list->ChildCount(), 9);
  // ceil(400 / 100) + 1 = 5 rows of two cells; five rows of entries: 5 + 5 x 100 + 4 x 10.
  EXPECT_EQ(form->transform()->Find("List/Content")->childCount(), 9);
  // Five rows of two have room for ten cells, but with nine entries just nine are made. The width
  // is the template's 300; the height is worked out from the rows.
  EXPECT_EQ(list->ContentSize(), Engine::Vector2(300, 545));

  auto* bolt = form->transform()->Find("Bolt")->gameObject()->GetComponent<Engine::LineRenderer>();
  ASSERT_NE(bolt, nullptr);
  EXPECT_FLOAT_EQ(bolt->startWidth, 0.3f);
  // Each split doubles the segments, 1 to 2, 4 and 8, and eight segments have nine points.
  EXPECT_EQ(bolt->positionCount(), 9) << "displacement 4 splits at 4, 2 and 1";
}

}  // namespace
