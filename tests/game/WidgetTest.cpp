/*
 * Tests the small UI widgets one by one: frame animation, lookups by name, sprite selection, line
 * fitting and loading from templates. The fixture creates three named sprites, f0 to f2, and the
 * tests recognise what is shown by those names. Widgets do their work during frames, so a test
 * sets the fields first, calls Step with a chosen duration and then reads the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/UIComponentFakeAssets.h"
#include "game/RegisterGameComponents.h"
#include "game/startup/widgets/ReferenceCollector.h"
#include "game/startup/widgets/SpriteAnimation.h"
#include "game/startup/widgets/SpriteList.h"
#include "game/startup/widgets/SpriteSelect.h"
#include "game/startup/widgets/TextFit.h"
#include "runtime/ui/QZArrayControl.h"
#include "runtime/ui/QZDictionaryControl.h"
#include "support/EngineTest.h"

namespace {

using QZ::Main::SpriteAnimation;

class WidgetTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"f0", "f1", "f2"}) {
      sprites.push_back(Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 8, 8), {0.5f, 0.5f}));
      sprites.back()->SetName(name);
    }
  }
  // Non-owning references; the sprites belong to the fixture and must outlive the widgets that
  // show them.
  std::vector<Engine::Ref<Engine::Sprite>> Frames() const {
    std::vector<Engine::Ref<Engine::Sprite>> frames;
    for (const auto& s : sprites) frames.emplace_back(s.get());
    return frames;
  }
  SpriteAnimation* Animation(bool loop) {
    Engine::GameObject* object = Engine::GameObject::CreateUI("Anim");
    object->AddComponent<Engine::Image>();
    auto* animation = object->AddComponent<SpriteAnimation>();
    // Frames and loop flag are set before the first Step, so they are in place when Start runs.
    animation->SpriteFrames = Frames();
    animation->Loop = loop;
    Step();  // Start: not playing without AutoPlay
    return animation;
  }
  // Gives "-" while the image has no sprite, which tells "nothing drawn yet" apart from showing
  // f0.
  static std::string Shown(const SpriteAnimation* a) {
    const Engine::Sprite* s = a->gameObject()->GetComponent<Engine::Image>()->sprite();
    return s ? s->name() : "-";
  }

  std::vector<std::unique_ptr<Engine::Sprite>> sprites;
};

// Frames at 5 per second step when more than 0.2 s gathered; each case
// ticks 0.25 s frames and writes the frame shown after each.
TEST_F(WidgetTest, SpriteAnimationStepsWrapsAndStops) {
  struct Case {
    const char* name;
    bool loop;
    bool reverse;
    const char* shown;
  };
  // One tick of 0.25 s exceeds 0.2 s and moves one frame. Forward from f0 the first frame written
  // is therefore f1. Reverse with loop wraps from 0 to f2 at once, while reverse without loop has
  // nowhere to go and ends without ever setting a sprite.
  const Case cases[] = {
      {"forward without loop stops on the last frame", false, false, "f1 f2 f2 f2"},
      {"forward with loop wraps", true, false, "f1 f2 f0 f1"},
      {"reverse from frame 0 with loop goes to the last", true, true, "f2 f1 f0 f2"},
      {"reverse from frame 0 without loop stops", false, true, "- - - -"},
  };
  for (const Case& c : cases) {
    // A new animation for each case, so no gathered time, frame index or sprite carries over from
    // the one before.
    SpriteAnimation* a = Animation(c.loop);
    if (c.reverse) {
      a->PlayReverse();
    } else {
      a->Play();
    }
    std::string shown;
    for (int i = 0; i < 4; ++i) {
      Step(1, 0.25);
      shown += (i ? " " : "") + Shown(a);
    }
    EXPECT_EQ(shown, c.shown) << c.name;
  }
  SpriteAnimation* a = Animation(false);
  a->Play();
  // The comparison is strict: exactly 0.2 s does not step. It also shows that Play draws nothing
  // by itself, whereas Stop below puts the first frame on the image.
  Step(1, 0.2);
  EXPECT_EQ(Shown(a), "-") << "0.2 s is not more than 1/FPS";
  a->Stop();
  EXPECT_EQ(Shown(a), "f0");
  EXPECT_FALSE(a->IsPlaying);
}

TEST_F(WidgetTest, CollectorsAndSpriteListsAnswerByName) {
  Engine::GameObject* first = Engine::GameObject::Create("First");
  Engine::GameObject* second = Engine::GameObject::Create("Second");
  auto* collector = Engine::GameObject::Create("Holder")->AddComponent<QZ::Main::ReferenceCollector>();
  // The key "item" appears twice on purpose. Lookup returns the earlier entry, so the order of the
  // data matters.
  collector->SetData({{"item", first}, {"item", second}, {"other", second}});
  EXPECT_EQ(collector->GetObject("item"), first) << "the first entry of a key wins";
  EXPECT_EQ(collector->Get<Engine::GameObject>("other"), second);
  // The key exists but holds a GameObject. A typed lookup answers null on a mismatch, just as the
  // untyped one does for a missing key.
  EXPECT_EQ(collector->Get<Engine::Image>("item"), nullptr) << "not of that type";
  EXPECT_EQ(collector->GetObject("missing"), nullptr);

  auto* list = Engine::GameObject::Create("Flags")->AddComponent<QZ::Main::SpriteList>();
  list->mSprites = Frames();
  EXPECT_EQ(list->GetSprite("f1"), sprites[1].get());
  EXPECT_EQ(list->GetSprite("IN"), nullptr);

  Engine::GameObject* shown = Engine::GameObject::CreateUI("Select");
  auto* image = shown->AddComponent<Engine::Image>();
  auto* select = shown->AddComponent<QZ::Main::SpriteSelect>();
  select->mSprites = Frames();
  select->SetSelectIndex(2);
  EXPECT_EQ(image->sprite(), sprites[2].get());
  select->SetSelectName("f0");
  EXPECT_EQ(image->sprite(), sprites[0].get());
  // The list has indexes 0 to 2. Index 7 is ignored and f0 from the previous selection stays; the
  // image is not cleared.
  select->SetSelectIndex(7);
  EXPECT_EQ(image->sprite(), sprites[0].get()) << "an index outside the list shows nothing new";
}

// A label ten characters wide (font size 10 at the headless layout's 5 px
// per character, 50 px wide).
TEST_F(WidgetTest, TextFitKeepsMarksFromStartingALineAndAlwaysSettles) {
  struct Case {
    const char* text;
    const char* fitted;
  };
  // Ten characters fill a line. In the first case the comma would open line two, so the break
  // moves before 十, which goes down with it. In the third, the characters before the commas are
  // dashes, marks as well, so the break goes back as far as 八. A text of dashes alone offers no
  // place to break and stays as it is. An ordinary character may start a line, and a break already
  // in the text is kept even before a comma.
  const Case cases[] = {
      {"一二三四五六七八九十，好", "一二三四五六七八九\n十，好"},
      {"一二三四五六七八九十——好", "一二三四五六七八九\n十——好"},
      {"一二三四五六七八——，，好", "一二三四五六七\n八——，，好"},
      {"----------------------", "----------------------"},
      {"一二三四五六七八九十好", "一二三四五六七八九十好"},
      {"一二三\n，四五", "一二三\n，四五"},
  };
  for (const Case& c : cases) {
    Engine::GameObject* object = Engine::GameObject::CreateUI("Label");
    static_cast<Engine::RectTransform*>(object->transform())->SetSizeDelta({50, 200});
    auto* label = object->AddComponent<QZ::Main::TextFit>();
    label->SetFontSize(10);
    label->SetText(c.text);
    Step();
    EXPECT_EQ(label->text(), c.fitted) << c.text;
    // The inserted break changes the text, which leads to another layout. Three further frames
    // show that the widget does not react to its own change by adding more breaks.
    Step(3);
    EXPECT_EQ(label->text(), c.fitted) << "settled";
  }
}


// Templates carry the runtime's widgets and the game's with their fields.
TEST_F(WidgetTest, TemplatesCarryTheRuntimeAndGameWidgets) {
  // The component types must be known before the template is validated and built, as both go by
  // the type names in the JSON.
  QZ::Main::RegisterGameComponents(Engine::ComponentRegistry::Instance());
  Testing::ContentFolder content;
  // "A" and "B" in the component fields are names of child objects. They are declared after the
  // components that refer to them, so references have to be resolved once the whole tree exists.
  content.Write("UI/Widgets.prefab.json", R"({"name": "Widgets", "rect": {}, "components": [
      {"type": "UIDepth", "fields": {"order": 7, "isUI": true}},
      {"type": "QZArrayControl", "fields": {"mValue": ["A", "B"]}},
      {"type": "QZDictionaryControl", "fields": {"m_Value": {"pair": ["A", "B"], "one": ["B"]}}},
      {"type": "ReferenceCollector", "fields": {"data": [{"key": "item", "gameObject": "A"}]}}],
    "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}},
                 {"name": "Label", "rect": {}, "components": [{"type": "TextFit", "fields": {"text": "hi"}}]}]})");
  const auto* asset = Engine::AssetDatabase::LoadTemplate("UI/Widgets.prefab.json");
  ASSERT_NE(asset, nullptr);
  EXPECT_TRUE(Engine::TemplateBuilder::Validate(*asset).empty());
  Engine::GameObject* root = Engine::Instantiate(*asset);
  Step();
  // The template lists no Canvas of its own; the one read here carries the order 7 given to
  // UIDepth, which shows that the widget acted during the Step.
  EXPECT_EQ(root->GetComponent<Engine::Canvas>()->ownSortingOrder(), 7) << "UIDepth ran";
  EXPECT_EQ(root->GetComponent<QZ::QZArrayControl>()->Count(), 2);
  EXPECT_EQ(root->GetComponent<QZ::QZDictionaryControl>()->ListCount("pair"), 2);
  // Compares the object itself, not its name: the reference must lead to the child of this
  // instance.
  EXPECT_EQ(root->GetComponent<QZ::Main::ReferenceCollector>()->GetObject("item"), root->transform()->Find("A")->gameObject());
  EXPECT_EQ(root->transform()->Find("Label")->gameObject()->GetComponent<QZ::Main::TextFit>()->text(), "hi");
}

}  // namespace
