/*
 * Checks the path from template JSON to live objects: Write puts a file in place,
 * AssetDatabase::LoadTemplate returns it as an asset, and Instantiate, LoadScene or Validate works
 * on that asset. Instantiation builds the tree, fills registered fields, resolves node paths
 * within the instance and logs faults, while validation returns the faults as a list and logs
 * none. The fixture registers Gauge as "TestGauge" and writes one form and one atlas for the tests
 * to draw on. Sprites may also arrive after the build, through an atlas request that is answered
 * later.
 */
#include <gtest/gtest.h>

#include "AssetTestFixture.h"
#include "TemplateTestComponents.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/template/TemplateAsset.h"
#include "engine/template/TemplateBuilder.h"

namespace {

using Engine::AssetDatabase;
using Engine::GameObject;
using Engine::LogType;
using Engine::SpriteAtlasManager;
using Engine::TemplateAsset;
using Engine::Transform;
using TemplateTesting::Gauge;

// Full project path; the other tests load by the short form, such as
// "UI/Forms/Faulty.prefab.json", which Write also uses for this file. LoadTemplate takes both.
constexpr const char* kFormPath = "Assets/GameMain/QResources/UI/Forms/TestForm.prefab.json";

// A form whose root gauge points at nodes below it; "Main/Title" is inactive.
constexpr const char* kForm = R"({
  "name": "TestForm", "layer": 5,
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "TestGauge", "fields": {
    "count": 3, "fill": 0.25, "on": true, "label": "hi", "tint": "#FF000080", "offset": [1, 2], "mode": "Filled",
    "sprite": "Common_HeadAtlas/AvatarHead_0", "frames": ["Common_HeadAtlas/AvatarHead_0", "Common_HeadAtlas/AvatarHead_1"],
    "target": "Main/Title", "peer": "Main/Title", "slots": ["Main", "Main/Title", "."],
    "texts": {"b": "B", "a": "A"}, "clips": [{"name": "Open", "length": 0.4}]}}],
  "children": [
    {"name": "Main", "rect": {"anchoredPosition": [10, 20], "sizeDelta": [300, 200], "pivot": [0, 1]},
     "children": [{"name": "Title", "active": false, "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
                   "components": [{"type": "TestGauge", "fields": {"peer": "."}}]}]}]
})";

class TemplateBuilderTest : public AssetTesting::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    TemplateTesting::RegisterGauge();
    WriteAtlas("Common_HeadAtlas", R"([{"name": "AvatarHead_0", "rect": [0, 0, 32, 32]},
                                       {"name": "AvatarHead_1", "rect": [32, 0, 32, 32]}])");
    Write("UI/Forms/TestForm.prefab.json", kForm);
  }
  void TearDown() override {
    // The registry outlives the fixture, so the entry is taken out here and the next SetUp
    // registers it afresh.
    Engine::ComponentRegistry::Instance().Unregister("TestGauge");
    AssetTest::TearDown();
  }

  const TemplateAsset& Form() {
    const TemplateAsset* asset = AssetDatabase::LoadTemplate(kFormPath);
    EXPECT_NE(asset, nullptr);
    return *asset;
  }
};

TEST_F(TemplateBuilderTest, InstantiatesIndependentTreesWhoseReferencesStayInside) {
  // A shared parent: two siblings with the same name and the same node paths would expose a lookup
  // that leaves its own instance.
  Transform* parent = GameObject::CreateUI("Group")->transform();
  GameObject* first = Engine::Instantiate(Form(), parent);
  GameObject* second = Engine::Instantiate(Form(), parent);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(logs->Count(LogType::Error), 0);

  for (GameObject* form : {first, second}) {
    EXPECT_EQ(form->name(), "TestForm(Clone)");
    EXPECT_EQ(form->transform()->parent(), parent);
    EXPECT_EQ(form->layer(), 5);
    auto* main = dynamic_cast<Engine::RectTransform*>(form->transform()->Find("Main"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->anchoredPosition(), Engine::Vector2(10, 20));
    EXPECT_EQ(main->pivot(), Engine::Vector2(0, 1));
    Transform* title = form->transform()->Find("Main/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->gameObject()->activeSelf());
    EXPECT_EQ(title->localPosition(), Engine::Vector3(1, 2, 3));

    const Gauge* gauge = form->GetComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->target.get(), title->gameObject());
    EXPECT_EQ(gauge->peer.get(), title->GetComponent<Gauge>());
    ASSERT_EQ(gauge->slots.size(), 3u);
    EXPECT_EQ(gauge->slots[0].get(), main);
    EXPECT_EQ(gauge->slots[2].get(), form->transform());
    EXPECT_EQ(title->GetComponent<Gauge>()->peer.get(), gauge);  // "." is the template's root
  }
  EXPECT_NE(first->GetComponent<Gauge>()->target.get(), second->GetComponent<Gauge>()->target.get());
  // Fields are held per instance: writing 99 in one leaves the other at the authored 3.
  first->GetComponent<Gauge>()->count = 99;
  EXPECT_EQ(second->GetComponent<Gauge>()->count, 3);
}

TEST_F(TemplateBuilderTest, EveryFieldKindIsReadBeforeTheComponentWakes) {
  GameObject* form = Engine::Instantiate(Form());
  ASSERT_NE(form, nullptr);
  const Gauge& gauge = *form->GetComponent<Gauge>();
  EXPECT_EQ(gauge.awakeCount, 1);
  // fillAtAwake starts at -1 and fill at 0, so 0.25 shows that the field was set before Awake ran.
  EXPECT_FLOAT_EQ(gauge.fillAtAwake, 0.25f);
  // target names a node below the gauge, so that node has to exist and the reference be resolved
  // before this component wakes.
  EXPECT_TRUE(gauge.targetSetAtAwake);
  EXPECT_EQ(form->transform()->Find("Main/Title")->GetComponent<Gauge>()->awakeCount, 0);  // inactive

  EXPECT_EQ(gauge.count, 3);
  EXPECT_TRUE(gauge.on);
  EXPECT_EQ(gauge.label, "hi");
  // The last hex pair, 80, is 128, giving alpha 128 / 255, about 0.502.
  EXPECT_NEAR(gauge.tint.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(gauge.offset, Engine::Vector2(1, 2));
  EXPECT_EQ(gauge.mode, Gauge::Mode::Filled);
  Engine::SpriteAtlas* atlas = SpriteAtlasManager::Find("Common_HeadAtlas");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(gauge.sprite.get(), atlas->GetSprite("AvatarHead_0"));
  EXPECT_EQ(gauge.frames, (std::vector<Engine::Sprite*>{atlas->GetSprite("AvatarHead_0"), atlas->GetSprite("AvatarHead_1")}));
  EXPECT_EQ(gauge.texts, (std::vector<std::pair<std::string, std::string>>{{"b", "B"}, {"a", "A"}}));  // authored order
  ASSERT_EQ(gauge.clips.size(), 1u);
  EXPECT_FLOAT_EQ(gauge.clips[0].length, 0.4f);
}

TEST_F(TemplateBuilderTest, ARunTimeFaultIsLoggedWithAssetAndPathAndTheRestIsBuilt) {
  // Two faults on one node: an unknown type, which is skipped, and a string where count wants a
  // number, which leaves count at its default 0. The TestGauge itself is still built and its fill
  // is still read.
  Write("UI/Forms/Faulty.prefab.json", R"({"name": "Faulty", "children": [{"name": "Body", "components": [
      {"type": "NoSuchWidget"},
      {"type": "TestGauge", "fields": {"count": "three", "fill": 0.5}}]}]})");
  GameObject* form = Engine::Instantiate(*AssetDatabase::LoadTemplate("UI/Forms/Faulty.prefab.json"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(logs->Count(LogType::Error), 2);
  EXPECT_EQ(logs->Count(LogType::Error, "UI/Forms/Faulty.prefab.json: node 'Faulty/Body' NoSuchWidget"), 1);
  EXPECT_EQ(logs->Count(LogType::Error, "node 'Faulty/Body' TestGauge.count"), 1);
  const Gauge* gauge = form->transform()->Find("Body")->GetComponent<Gauge>();
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->count, 0);
  EXPECT_FLOAT_EQ(gauge->fill, 0.5f);
}

TEST_F(TemplateBuilderTest, ValidationReportsEachFaultWithNodePathAndField) {
  struct Case {
    std::string components;  // of node "Broken/Body"
    std::string expected;
  };
  // Each case holds one fault, so exactly one problem is expected. 1e40 lies beyond the largest
  // float, about 3.4e38, and 1e10 beyond the largest 32-bit int, 2147483647. For peer "." the node
  // does exist, since it is the root Broken, but it has no Gauge.
  const Case cases[] = {
      {R"({"type": "NoSuchWidget"})", "node 'Broken/Body' NoSuchWidget: unknown component type"},
      {R"({"type": "TestGauge", "fields": {"colour": "#FFFFFF"}})", "node 'Broken/Body' TestGauge.colour: unknown field"},
      {R"({"type": "TestGauge", "fields": {"fill": "full"}})", "node 'Broken/Body' TestGauge.fill: expected a number"},
      {R"({"type": "TestGauge", "fields": {"fill": 1e40}})", "TestGauge.fill: expected a finite number in range"},
      {R"({"type": "TestGauge", "fields": {"count": 1e10}})", "TestGauge.count: expected a whole number in range"},
      {R"({"type": "TestGauge", "fields": {"mode": "Radial"}})", "TestGauge.mode: unknown value 'Radial'"},
      {R"({"type": "TestGauge", "fields": {"sprite": "Common_HeadAtlas/Nope"}})",
       "TestGauge.sprite: atlas 'Common_HeadAtlas' has no sprite 'Nope'"},
      {R"({"type": "TestGauge", "fields": {"frames": ["Lost_Atlas/a"]}})", "TestGauge.frames: atlas 'Lost_Atlas' not found"},
      {R"({"type": "TestGauge", "fields": {"target": "Body/Missing"}})",
       "TestGauge.target: no node 'Body/Missing' in the template"},
      {R"({"type": "TestGauge", "fields": {"peer": "."}})", "TestGauge.peer: node '.' has no component"},
      {R"({"type": "RectTransform"})", "RectTransform: written as the node's"},
  };
  for (const Case& c : cases) {
    Write("UI/Forms/Broken.prefab.json",
          R"({"name": "Broken", "children": [{"name": "Body", "components": [)" + c.components + "]}]}");
    // Every case rewrites the same path, so the template loaded for the case before must be
    // dropped, or LoadTemplate could return the old content.
    AssetDatabase::Unload("UI/Forms/Broken.prefab.json");
    const std::vector<Engine::TemplateProblem> problems =
        Engine::TemplateBuilder::Validate(*AssetDatabase::LoadTemplate("UI/Forms/Broken.prefab.json"));
    ASSERT_EQ(problems.size(), 1u) << c.components;
    EXPECT_NE(problems[0].ToString().find(c.expected), std::string::npos) << problems[0].ToString();
    EXPECT_EQ(problems[0].assetPath, "UI/Forms/Broken.prefab.json");
  }
  EXPECT_TRUE(Engine::TemplateBuilder::Validate(Form()).empty());
  EXPECT_EQ(logs->Count(LogType::Error), 0);  // validation collects, it does not log
}

// A component that looks nodes up below its own: the check names each
// missing node, and a node without the wanted component.
TEST_F(TemplateBuilderTest, TemplatesLackingTheNodesAComponentLooksUpFailTheCheck) {
  // Registers the Gauge class a second time, under another name, to attach lookup rules without
  // touching "TestGauge". Panel has Title, which meets the first rule; Title/Label exists but
  // carries no Text; Buttons/Ok is missing. Two problems therefore come back, in the order of the
  // Requires calls.
  Engine::ComponentRegistry::Instance()
      .Register<Gauge>("TestPanel")
      .Requires("Title")
      .Requires("Title/Label", "Text")
      .Requires("Buttons/Ok");
  Write("UI/Forms/Panel.prefab.json", R"({"name": "Panel", "components": [{"type": "TestPanel"}],
    "children": [{"name": "Title", "children": [{"name": "Label", "rect": {}}]}]})");
  std::vector<std::string> found;
  for (const auto& p : Engine::TemplateBuilder::Validate(*AssetDatabase::LoadTemplate("UI/Forms/Panel.prefab.json"))) {
    found.push_back(p.ToString());
  }
  EXPECT_EQ(found, (std::vector<std::string>{
                       "UI/Forms/Panel.prefab.json: node 'Panel' TestPanel: needs a Text on 'Title/Label'",
                       "UI/Forms/Panel.prefab.json: node 'Panel' TestPanel: needs the node 'Buttons/Ok'"}));
  // TearDown takes out "TestGauge" but not this entry, so it is removed here. The check above is
  // an EXPECT, which does not leave the test early and skip this line.
  Engine::ComponentRegistry::Instance().Unregister("TestPanel");
}

// A template may build a node from another template: each instance gets
// the other template's tree with its references kept inside it, and the
// node's own name, rect and children on top.
TEST_F(TemplateBuilderTest, TemplatesInstanceOtherTemplatesWithTheirOwnReferences) {
  // target is a path from Cell's own root and must keep that meaning when Cell is nested in Row.
  Write("UI/Forms/Cell.prefab.json", R"({"name": "Cell", "rect": {"sizeDelta": [50, 50]},
    "components": [{"type": "TestGauge", "fields": {"target": "Label"}}],
    "children": [{"name": "Label", "rect": {}}]})");
  // Left renames the cell and gives just an anchoredPosition, so sizeDelta stays at the cell's 50
  // by 50. The second node has no name and takes the template's, "Cell"; its Badge is added to the
  // children the cell brings along.
  Write("UI/Forms/Row.prefab.json", R"({"name": "Row", "rect": {}, "children": [
    {"name": "Left", "template": "UI/Forms/Cell.prefab.json", "rect": {"anchoredPosition": [-100, 0]}},
    {"template": "UI/Forms/Cell.prefab.json", "children": [{"name": "Badge"}]}]})");
  // A template that contains itself: building has to stop at some depth, log that, and still
  // return the outer root.
  Write("UI/Forms/Loop.prefab.json", R"({"name": "Loop", "children": [{"template": "UI/Forms/Loop.prefab.json"}]})");

  GameObject* row = Engine::Instantiate(*AssetDatabase::LoadTemplate("UI/Forms/Row.prefab.json"));
  ASSERT_NE(row, nullptr);
  Transform* left = row->transform()->Find("Left");
  Transform* cell = row->transform()->Find("Cell");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(cell, nullptr) << "named after the template";
  EXPECT_EQ(left->gameObject()->GetComponent<Gauge>()->target.get(), left->Find("Label")->gameObject());
  EXPECT_EQ(cell->gameObject()->GetComponent<Gauge>()->target.get(), cell->Find("Label")->gameObject());
  EXPECT_EQ(static_cast<Engine::RectTransform*>(left)->anchoredPosition(), Engine::Vector2(-100, 0));
  EXPECT_EQ(static_cast<Engine::RectTransform*>(left)->sizeDelta(), Engine::Vector2(50, 50)) << "kept from the cell";
  EXPECT_NE(cell->Find("Badge"), nullptr);

  std::vector<std::string> found;
  for (const auto& p : Engine::TemplateBuilder::Validate(*AssetDatabase::LoadTemplate("UI/Forms/Row.prefab.json"))) {
    found.push_back(p.ToString());
  }
  // front() is evaluated just when the check fails, thus when found has an element.
  EXPECT_TRUE(found.empty()) << found.front();
  Write("UI/Forms/Lost.prefab.json", R"({"name": "Lost", "children": [{"template": "UI/Forms/None.prefab.json"}]})");
  const auto lost = Engine::TemplateBuilder::Validate(*AssetDatabase::LoadTemplate("UI/Forms/Lost.prefab.json"));
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_NE(lost[0].message.find("no template 'UI/Forms/None.prefab.json'"), std::string::npos);
  GameObject* loop = Engine::Instantiate(*AssetDatabase::LoadTemplate("UI/Forms/Loop.prefab.json"));
  EXPECT_NE(loop, nullptr) << "a template that names itself stops nesting";
  EXPECT_TRUE(logs->Contains("templates nest too deep"));
}

TEST_F(TemplateBuilderTest, AnAtlasNotLoadedYetIsRequestedOnceAndItsSpritesArriveLater) {
  std::vector<std::string> requested;
  Engine::SpriteAtlasManager::AtlasCallback answer;
  // Stands in for a slow provider: it notes the request and keeps the callback, so the forms are
  // built while the atlas is still missing.
  SpriteAtlasManager::AddAtlasRequested([&](const std::string& name, Engine::SpriteAtlasManager::AtlasCallback done) {
    requested.push_back(name);
    answer = std::move(done);
  });
  GameObject* first = Engine::Instantiate(Form());
  GameObject* second = Engine::Instantiate(Form());
  GameObject* gone = Engine::Instantiate(Form());
  // Three forms with two sprite fields each, six waits in all, share a single request.
  EXPECT_EQ(requested, std::vector<std::string>{"Common_HeadAtlas"});
  EXPECT_EQ(first->GetComponent<Gauge>()->sprite.get(), nullptr);
  EXPECT_EQ(first->GetComponent<Gauge>()->count, 3);  // the other fields are there at once
  // Destroyed while still waiting: the answer must pass over its fields without touching the dead
  // component.
  Engine::DestroyImmediate(gone);

  Engine::SpriteAtlas* atlas = AssetDatabase::LoadAtlas(AssetDatabase::FindAtlasPath("Common_HeadAtlas"));
  ASSERT_TRUE(answer);
  // Fills the waiting fields of both live forms within this one call, with no Step in between.
  answer(atlas);
  for (GameObject* form : {first, second}) {
    const Gauge* gauge = form->GetComponent<Gauge>();
    EXPECT_EQ(gauge->sprite.get(), atlas->GetSprite("AvatarHead_0"));
    EXPECT_EQ(gauge->frames.size(), 2u);
  }
  EXPECT_FALSE(SpriteAtlasManager::IsPending("Common_HeadAtlas"));
  EXPECT_EQ(logs->Count(LogType::Error), 0);
}

TEST_F(TemplateBuilderTest, AnAtlasAnsweredWithNothingLeavesTheSpriteEmptyWithAnError) {
  // Answers null at once, within the request, so the failure comes back while Instantiate is still
  // running.
  SpriteAtlasManager::AddAtlasRequested(
      [](const std::string&, Engine::SpriteAtlasManager::AtlasCallback done) { done(nullptr); });
  GameObject* form = Engine::Instantiate(Form());
  EXPECT_EQ(form->GetComponent<Gauge>()->sprite.get(), nullptr);
  // One error per field that waited (sprite, frames).
  EXPECT_EQ(logs->Count(LogType::Error, "atlas 'Common_HeadAtlas' was not provided"), 2);
}

TEST_F(TemplateBuilderTest, ASceneTemplateReplacesTheActiveScenesRoots) {
  GameObject* old = GameObject::Create("Old");
  Write("Scenes/Launch.scene.json", R"({"name": "Launch", "roots": [{"name": "Builtin"}, {"name": "Camera"}]})");
  const std::vector<GameObject*> roots =
      Engine::TemplateBuilder::LoadScene(*AssetDatabase::LoadTemplate("Scenes/Launch.scene.json"));
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[1]->name(), "Camera");
  EXPECT_EQ(Engine::Scene::name(), "Launch");
  // The raw pointer cannot tell whether Old still exists; a Ref reads null once its object is
  // destroyed, which has to have happened by the end of the next frame.
  const Engine::Ref<GameObject> oldRef(old);
  Step();
  EXPECT_EQ(oldRef.get(), nullptr);
  EXPECT_EQ(Engine::Scene::Roots().size(), 2u);
}

}  // namespace
