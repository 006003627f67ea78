/*
 * Tests the dropdown through simulated clicks and direct calls: choosing values, opening the list,
 * closing it by the blocker, sorting orders and a broken template. The fixture builds the template
 * from plain rects at known places, so a click position can be worked out from a row's index.
 * Notifications are collected in a list, which lets a test tell a silent change from a reported
 * one. Closing takes effect at once, but the objects are looked for only after a further step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/scene/Destroy.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using Engine::Dropdown;
using ::testing::ElementsAre;

// A dropdown that, like the game's language and country lists, acts after
// the base click and blocker steps: it puts the open list at its own order
// and the blocker just under it.
class OrderedDropdown : public Dropdown {
 public:
  // Used for the list as it stands and for the blocker less one, so the two stay next to each
  // other.
  int listOrder = 500;
  // Kept so that tests can inspect the blocker. It does not own the object and must not be used
  // once the list has closed and a step has run.
  Engine::GameObject* seenBlocker = nullptr;

  // The base call has to come first, because it creates the list. If the click opened nothing,
  // Find returns null and no order is set.
  void OnPointerClick(Engine::PointerEventData& eventData) override {
    Dropdown::OnPointerClick(eventData);
    if (Engine::Transform* list = transform()->Find("Dropdown List")) {
      list->gameObject()->GetComponent<Engine::Canvas>()->SetSortingOrder(listOrder);
    }
  }

 protected:
  // Takes the order from listOrder and not from the list's canvas, so it does not depend on the
  // list having been given its order yet.
  Engine::GameObject* CreateBlocker(Engine::Canvas* rootCanvas) override {
    seenBlocker = Dropdown::CreateBlocker(rootCanvas);
    seenBlocker->GetComponent<Engine::Canvas>()->SetSortingOrder(listOrder - 1);
    return seenBlocker;
  }
};

// The dropdown at the screen centre; its list below it: rows of 100 from
// 50 under its centre, row i centred at y = -100 - 100 i.
class UiDropdown : public UiTesting::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Engine::Canvas* canvas = MakeCanvas("C");
    Engine::Image* face = MakeImage("Dropdown", canvas->transform(), {0, 0}, {400, 100});
    dropdown = face->gameObject()->AddComponent<OrderedDropdown>();
    Engine::Text* caption =
        MakeRect("Label", face->transform(), {0, 0}, {400, 100})->gameObject()->AddComponent<Engine::Text>();
    // With its centre at -200 and a height of 300 the template reaches from y = -50 to -350, just
    // below the face and tall enough for three rows.
    Engine::RectTransform* templ = MakeRect("Template", face->transform(), {0, -200}, {400, 300});
    templ->gameObject()->AddComponent<Engine::Image>();
    Engine::RectTransform* content = MakeRect("Content", templ, {0, 0}, {400, 100});
    // The anchors and the pivot at the top keep the upper edge in place when the content gets
    // taller, so rows are counted downwards from y = -50. Row 0 is centred at -100 and row 2 at
    // -300.
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    Engine::RectTransform* item = MakeRect("Item", content, {0, 0}, {400, 100});
    item->SetAnchorMin({0.5f, 1});
    item->SetAnchorMax({0.5f, 1});
    item->SetPivot({0.5f, 1});
    // The toggle is what makes this rect a usable row; without one the dropdown refuses the
    // template.
    item->gameObject()->AddComponent<Engine::Toggle>();
    Engine::Text* itemLabel =
        MakeRect("Item Label", item, {0, 0}, {400, 100})->gameObject()->AddComponent<Engine::Text>();
    // The template serves as a pattern for the list and is hidden, so it neither shows nor takes
    // clicks itself.
    templ->gameObject()->SetActive(false);

    dropdown->SetTemplate(templ);
    dropdown->SetCaptionText(caption);
    dropdown->SetItemText(itemLabel);
    dropdown->AddOptions(std::vector<std::string>{"Arabic", "English", "Hindi"});
    // Added after the options, so the list holds just the changes made by the test.
    dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
  }

  Engine::Text* caption() const { return dropdown->captionText(); }

  OrderedDropdown* dropdown = nullptr;
  std::vector<int> changes;
};

TEST_F(UiDropdown, SilentSetShowsTheOptionWithoutNotifying) {
  // Nothing has been chosen yet: adding options is enough to show the first one in the caption.
  EXPECT_EQ(caption()->text(), "Arabic");
  dropdown->SetValueWithoutNotify(2);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption()->text(), "Hindi");
  EXPECT_TRUE(changes.empty());

  dropdown->SetValue(1);
  dropdown->SetValue(1);  // unchanged: no second call
  dropdown->SetValue(9);  // clamped to the last option
  // Of the three calls, two are reported: 1, and then 2 for the request of 9, as three options end
  // at index 2.
  EXPECT_THAT(changes, ElementsAre(1, 2));
  EXPECT_EQ(caption()->text(), "Hindi");
}

TEST_F(UiDropdown, ClickOpensTheListAndARowChoosesItsOption) {
  Click(Screen({0, 0}));
  // Asserts instead of expecting, since the lines below follow pointers that exist only while the
  // list is open.
  ASSERT_TRUE(dropdown->IsExpanded());
  Engine::Transform* list = dropdown->transform()->Find("Dropdown List");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->gameObject()->GetComponent<Engine::Canvas>()->sortingOrder(), 500);
  ASSERT_NE(dropdown->seenBlocker, nullptr);
  EXPECT_EQ(dropdown->seenBlocker->name(), "Blocker");
  // Rows: the hidden row template plus one per option; the chosen one is on.
  Engine::Transform* content = list->Find("Content");
  ASSERT_EQ(content->childCount(), 4);
  // The hidden row comes first, so option i is child i + 1: child 1 is "Arabic", the current
  // value, and child 3 is "Hindi".
  EXPECT_TRUE(content->GetChild(1)->gameObject()->GetComponent<Engine::Toggle>()->isOn());
  EXPECT_EQ(content->GetChild(3)->Find("Item Label")->gameObject()->GetComponent<Engine::Text>()->text(), "Hindi");

  Click(Screen({0, -300}));  // the third row
  EXPECT_THAT(changes, ElementsAre(2));
  EXPECT_EQ(caption()->text(), "Hindi");
  EXPECT_FALSE(dropdown->IsExpanded());
  // The list counts as closed right after the click, but its object is looked for only after a
  // step, when destroyed objects are gone.
  Step();
  EXPECT_EQ(dropdown->transform()->Find("Dropdown List"), nullptr);
}

TEST_F(UiDropdown, ClickOutsideTheListClosesItWithoutAChoice) {
  Click(Screen({0, 0}));
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->seenBlocker->GetComponent<Engine::Canvas>()->sortingOrder(), 499);
  // This point is far above the dropdown, yet still on the screen (960 + 800 = 1760 of 1920), so
  // the click meets the blocker.
  Click(Screen({0, 800}));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(changes.empty());
  Step();
  EXPECT_TRUE(HitNames(Screen({0, 800})).empty());  // the blocker is gone
}

TEST_F(UiDropdown, BaseBlockerSortsJustUnderTheList) {
  // The list keeps the template canvas's order when nothing changes it.
  Engine::GameObject* plain = Engine::GameObject::CreateUI("Plain", dropdown->transform()->parent());
  // The base class itself is used here, because OrderedDropdown would replace both orders.
  auto* base = plain->AddComponent<Dropdown>();
  plain->AddComponent<Engine::Image>();
  Engine::RectTransform* templ = MakeRect("Template", plain->transform(), {0, 0}, {100, 100});
  Engine::RectTransform* row = MakeRect("Row", templ, {0, 0}, {100, 50});
  row->gameObject()->AddComponent<Engine::Toggle>();
  templ->gameObject()->SetActive(false);
  base->SetTemplate(templ);
  base->AddOptions(std::vector<std::string>{"a"});
  // Opens the list directly, without a click. Neither a caption nor an item text has been set, so
  // both are optional for opening.
  base->Show();
  ASSERT_TRUE(base->IsExpanded());
  EXPECT_EQ(base->dropdownList()->GetComponent<Engine::Canvas>()->sortingOrder(), 30000);
  // One less than the list: the blocker covers what lies below, while the rows stay above it and
  // get their clicks.
  EXPECT_EQ(base->blocker()->GetComponent<Engine::Canvas>()->sortingOrder(), 29999);
}

TEST_F(UiDropdown, TemplateWithoutAToggleRowIsRefused) {
  dropdown->templateRect()->Find("Content/Item")->gameObject()->GetComponent<Engine::Toggle>()->SetEnabled(false);
  // The component is removed at the end of the frame, so the step has to run before the click for
  // the template to be without its toggle.
  Engine::Destroy(dropdown->templateRect()->Find("Content/Item")->gameObject()->GetComponent<Engine::Toggle>());
  Step();
  Click(Screen({0, 0}));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(logs->Contains("dropdown template is not valid"));
}

}  // namespace
