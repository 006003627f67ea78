/*
 * Builds UI objects from JSON templates and checks that the fields arrive in the components. Build
 * writes a template to the asset folder, loads it through AssetDatabase and instantiates it, so
 * each test covers the whole way from text to live object. The sample form mixes plain values,
 * enum names, colours, sprite names and references to other nodes; a second, small template shows
 * what happens to a field that cannot be read.
 */
#include <gtest/gtest.h>

#include "AssetTestFixture.h"
#include "engine/events/EventSystem.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateAsset.h"
#include "engine/template/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

// Used both to write the file and to load it, so the two must stay the same string.
constexpr const char* kFormPath = "UI/Forms/Sample.prefab.json";

// A form: its canvas, a timer ring filled from the top, a button whose tint
// goes to its background, and a dropdown with a template list.
constexpr const char* kForm = R"({
  "name": "SampleForm",
  "rect": {"sizeDelta": [1080, 1920]},
  "components": [
    {"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 31000}},
    {"type": "GraphicRaycaster"}],
  "children": [
    {"name": "Ring", "components": [{"type": "Image", "fields": {
      "sprite": "Common_UIAtlas/ring", "type": "Filled", "fillMethod": "Radial360", "fillOrigin": 2,
      "fillClockwise": false, "fillAmount": 0.75, "color": "#FF000080", "raycastTarget": false}}]},
    {"name": "Btn_Roll", "components": [
      {"type": "Image", "fields": {"sprite": "Common_UIAtlas/button"}},
      {"type": "Button", "fields": {"targetGraphic": "Btn_Roll", "interactable": false}}],
     "children": [{"name": "Text", "components": [{"type": "Text", "fields": {
       "text": "Roll", "fontSize": 36, "alignment": "MiddleCenter", "horizontalOverflow": "Overflow"}}]}]},
    {"name": "Dropdown", "components": [
      {"type": "Image"},
      {"type": "Dropdown", "fields": {"template": "Dropdown/Template", "captionText": "Dropdown/Label",
        "itemText": "Dropdown/Template/Item/Item Label", "options": ["English", {"text": "Hindi"}], "value": 1}}],
     "children": [
       {"name": "Label", "components": [{"type": "Text"}]},
       {"name": "Template", "active": false, "children": [
         {"name": "Item", "components": [{"type": "Toggle"}], "children": [
           {"name": "Item Label", "components": [{"type": "Text"}]}]}]}]}]
})";

class UiTemplateTest : public AssetTesting::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    // The form names its sprites as atlas/sprite, so the atlas has to exist before a template that
    // uses it is instantiated.
    WriteAtlas("Common_UIAtlas", R"([{"name": "ring", "rect": [0, 0, 32, 32]},
                                     {"name": "button", "rect": [32, 0, 32, 16]}])");
  }

  // Gives null when the template does not load, which is why callers assert on the result before
  // going on.
  GameObject* Build(const std::string& text) {
    Write(kFormPath, text);
    const TemplateAsset* asset = AssetDatabase::LoadTemplate(kFormPath);
    return asset ? TemplateBuilder::Instantiate(*asset) : nullptr;
  }
};

TEST_F(UiTemplateTest, TemplateFieldsReachTheWidgets) {
  GameObject* form = Build(kForm);
  ASSERT_NE(form, nullptr);
  const Canvas* canvas = form->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting());
  // The form's canvas turns overriding on, so its own 31000 is the order reported.
  EXPECT_EQ(canvas->sortingOrder(), 31000);

  const Image* ring = form->transform()->Find("Ring")->gameObject()->GetComponent<Image>();
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(ring->sprite(), nullptr);
  // The sprite has the width of the atlas entry "ring", which shows that the name was resolved to
  // the right region.
  EXPECT_EQ(ring->sprite()->rect().width, 32.0f);
  EXPECT_EQ(ring->type(), Image::Type::Filled);
  // Unlike the type and the fill method, which are given by name, the origin is given as a number
  // and arrives unchanged.
  EXPECT_EQ(ring->fillOrigin(), 2);
  EXPECT_FALSE(ring->fillClockwise());
  EXPECT_FLOAT_EQ(ring->fillAmount(), 0.75f);
  EXPECT_FALSE(ring->raycastTarget);
  // The last two hex digits of the colour are the alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(ring->color().a, 128.0f / 255.0f, 1e-3f);

  GameObject* roll = form->transform()->Find("Btn_Roll")->gameObject();
  const Button* button = roll->GetComponent<Button>();
  // The reference is written as a node path. It names the button's own node and becomes a pointer
  // to the Image there, the same object GetComponent finds.
  EXPECT_EQ(button->targetGraphic(), roll->GetComponent<Image>());
  EXPECT_FALSE(button->interactable());
  const Text* label = roll->transform()->Find("Text")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(label->text(), "Roll");
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
  EXPECT_EQ(label->horizontalOverflow(), Text::HorizontalWrapMode::Overflow);

  const Dropdown* dropdown = form->transform()->Find("Dropdown")->gameObject()->GetComponent<Dropdown>();
  // An option may be a bare string or an object with a text field; both forms count.
  ASSERT_EQ(dropdown->options().size(), 2u);
  EXPECT_EQ(dropdown->value(), 1);
  // Value 1 selects the second option, and the caption already shows it without the list having
  // been opened.
  EXPECT_EQ(dropdown->captionText()->text(), "Hindi");
  // Item Label lies under the inactive Template node, so references must also resolve into
  // inactive branches.
  EXPECT_NE(dropdown->itemText(), nullptr);
}

TEST_F(UiTemplateTest, ABadFieldIsLoggedAndTheNodeStillBuilt) {
  GameObject* form = Build(R"({"name": "F", "components": [
    {"type": "Image", "fields": {"type": "Hexagonal", "fillAmount": 0.5}}]})");
  ASSERT_NE(form, nullptr);
  const Image* image = form->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  // "Hexagonal" names no image type, so the type stays Simple. The failure is confined to that
  // field: fillAmount, which follows it, is still applied.
  EXPECT_EQ(image->type(), Image::Type::Simple);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  // The log must contain the rejected value, so that the faulty entry can be found in a template.
  EXPECT_TRUE(logs->Contains("Hexagonal"));
}

}  // namespace
