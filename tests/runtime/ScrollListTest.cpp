#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/ui/ScrollRect.h"
#include "runtime/ui/ScrollList.h"

namespace {

using Engine::Vector2;
using QZ::ScrollList;
using ::testing::ElementsAre;

class ScrollListTest : public UiTesting::UiTest {
 protected:
  // A list of `view` size on a scroll view with a content child; the cell
  // template of `cell` size waits inactive outside the list. The list has not
  // started yet: the caller sets it up, then ticks a frame.
  ScrollList* MakeList(Vector2 view, Vector2 cell) {
    Engine::Canvas* canvas = MakeCanvas("C");
    auto* list = MakeRect("List", canvas->transform(), {0, 0}, view);
    content = MakeRect("Content", list, {0, 0}, {0, 0});
    cellTemplate = MakeRect("Cell", canvas->transform(), {0, 0}, cell)->gameObject();
    cellTemplate->SetActive(false);
    scroll = list->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    auto* scrollList = list->gameObject()->AddComponent<ScrollList>();
    scrollList->item = cellTemplate;
    scrollList->onItemRender = [this](int index, Engine::Transform*) { rendered.push_back(index); };
    return scrollList;
  }

  std::vector<std::string> ActiveCellNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < content->childCount(); ++i) {
      if (content->GetChild(i)->gameObject()->activeSelf()) names.push_back(content->GetChild(i)->gameObject()->name());
    }
    return names;
  }

  Vector2 CellPosition(const std::string& name) const {
    for (int i = 0; i < content->childCount(); ++i) {
      auto* cell = dynamic_cast<Engine::RectTransform*>(content->GetChild(i));
      if (cell->gameObject()->name() == name && cell->gameObject()->activeSelf()) return cell->anchoredPosition();
    }
    ADD_FAILURE() << "no active cell " << name;
    return {};
  }

  Engine::RectTransform* content = nullptr;
  Engine::ScrollRect* scroll = nullptr;
  Engine::GameObject* cellTemplate = nullptr;
  std::vector<int> rendered;
};

TEST_F(ScrollListTest, ThousandEntriesKeepFiveCellsAndALineScrollRecyclesExactlyOne) {
  ScrollList* list = MakeList({300, 400}, {300, 100});
  list->SetChildCount(1000);
  EXPECT_EQ(content->childCount(), 0) << "before the start the count is only stored";
  Step();

  EXPECT_EQ(content->childCount(), 5) << "four visible lines and one spare";
  EXPECT_THAT(ActiveCellNames(), ElementsAre("0", "1", "2", "3", "4"));
  EXPECT_EQ(list->ContentSize(), Vector2(300, 100000));

  // Within the first line nothing is rendered again.
  rendered.clear();
  content->SetAnchoredPosition({0, 60});
  Step();
  EXPECT_TRUE(rendered.empty());

  // One line down: the top cell goes to the bottom with the next index.
  content->SetAnchoredPosition({0, 100});
  Step();
  EXPECT_THAT(rendered, ElementsAre(5));
  EXPECT_THAT(ActiveCellNames(), ElementsAre("5", "1", "2", "3", "4")) << "cells keep their place under the content";
  EXPECT_EQ(CellPosition("5"), Vector2(0, -500));
  EXPECT_EQ(content->childCount(), 5);

  // A far jump re-uses the same five cells; BackTop re-renders all of them.
  rendered.clear();
  content->SetAnchoredPosition({0, 50000});
  Step();
  EXPECT_THAT(rendered, ElementsAre(500, 501, 502, 503, 504));
  rendered.clear();
  list->BackTop();
  EXPECT_THAT(rendered, ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(content->childCount(), 5);
}

struct LayoutCase {
  const char* name;
  ScrollList::Arrangement arrangement;
  int perLine;
  Vector2 contentSize;
  Vector2 entry2;  // where entry 2 sits
  float columnSpace;  // after the cell template was fitted
};

class ScrollListLayoutTest : public ScrollListTest, public ::testing::WithParamInterface<LayoutCase> {};

// Viewport 300 x 400, cells 100 x 50, margins top 10, bottom 20, left 4,
// right 6, row gap 5, column gap 8, extra content height 7, three entries.
TEST_P(ScrollListLayoutTest, ContentSizeAndCellPlaces) {
  const LayoutCase& c = GetParam();
  ScrollList* list = MakeList({300, 400}, {100, 50});
  list->arrangement = c.arrangement;
  list->maxPerLine = c.perLine;
  list->marginTop = 10;
  list->marginBottom = 20;
  list->marginLeft = 4;
  list->marginRight = 6;
  list->rowSpace = 5;
  list->columuSpace = 8;
  list->AddContentY = 7;
  list->SetChildCount(3);
  Step();

  EXPECT_EQ(list->ItemSize(), Vector2(100, 50));
  EXPECT_FLOAT_EQ(list->columuSpace, c.columnSpace);
  EXPECT_EQ(list->ContentSize(), c.contentSize);
  EXPECT_EQ(CellPosition("2"), c.entry2);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScrollListLayoutTest,
    ::testing::Values(
        // 10 + 20 + 3 x 50 + 2 x 5 + 7
        LayoutCase{"VerticalOnePerLine", ScrollList::Arrangement::Vertical, 1, {300, 197}, {4, -120}, 8},
        // the spare width spreads the columns: (300 - 200 - 10) / 3 = 30; two rows: 10 + 20 + 100 + 5 + 7
        LayoutCase{"VerticalTwoPerLine", ScrollList::Arrangement::Vertical, 2, {300, 142}, {4, -65}, 30},
        // 4 + 6 + 3 x 100 + 2 x 8 wide, 400 + 7 high
        LayoutCase{"HorizontalOnePerLine", ScrollList::Arrangement::Horizontal, 1, {326, 407}, {220, -10}, 8},
        // two columns of two rows: 4 + 6 + 200 + 30; entry 2 starts the second column
        LayoutCase{"HorizontalTwoPerLine", ScrollList::Arrangement::Horizontal, 2, {240, 407}, {134, -10}, 30}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollListTest, TemplateWiderThanItsShareOfTheViewportIsShrunk) {
  struct Case {
    int perLine;
    Vector2 cell;
    Vector2 fitted;
  };
  // Viewport 300 wide, column gap 10: each of L cells may take (300 - 10 (L + 1)) / L.
  const Case cases[] = {
      {2, {200, 100}, {135, 67.5f}},  // aspect kept
      {1, {400, 100}, {280, 100}},    // width only
      {1, {100, 100}, {100, 100}},
  };
  for (const Case& c : cases) {
    ScrollList* list = MakeList({300, 400}, c.cell);
    list->maxPerLine = c.perLine;
    list->columuSpace = 10;
    Step();
    EXPECT_EQ(list->ItemSize(), c.fitted) << "per line " << c.perLine;
    EXPECT_FLOAT_EQ(list->columuSpace, 10) << "a shrunk cell keeps the gap";
  }
}

TEST_F(ScrollListTest, CountChangesAndBackBottom) {
  ScrollList* list = MakeList({300, 400}, {300, 100});
  list->maxPerLine = 0;  // taken as one per line
  list->SetChildCount(3);
  Step();
  EXPECT_EQ(list->MaxPerLine(), 1);
  EXPECT_THAT(ActiveCellNames(), ElementsAre("0", "1", "2"));

  // Entries that fit: BackBottom moves the content and renders nothing.
  rendered.clear();
  list->BackBottom();
  EXPECT_TRUE(rendered.empty());
  EXPECT_EQ(list->GetCutContentPosition(), Vector2(0, -100));

  list->RemoveChild(3);  // one past the end
  EXPECT_EQ(list->ChildCount(), 3);
  list->RemoveChild(0);
  EXPECT_EQ(list->ChildCount(), 2);
  EXPECT_THAT(ActiveCellNames(), ElementsAre("0", "1"));
  list->AddChild(-1);
  EXPECT_EQ(list->ChildCount(), 2);

  // Twelve entries: BackBottom shows the last five and clamps when the list shrinks.
  list->SetChildCount(12);
  rendered.clear();
  list->BackBottom();
  EXPECT_EQ(list->GetCutContentPosition(), Vector2(0, 800));
  EXPECT_THAT(rendered, ElementsAre(8, 9, 10, 11));
  list->SetChildCount(6);
  EXPECT_EQ(list->GetCutContentPosition(), Vector2(0, 200)) << "clamped to the new end";
}

TEST_F(ScrollListTest, RegisteredCellsComeWithTheirRenders) {
  ScrollList* list = MakeList({300, 400}, {300, 100});
  std::vector<std::pair<int, QZ::UICell*>> calls;
  list->onCellForRowAtIndexPath = [&](int index, Engine::Transform*, QZ::UICell* cell) {
    calls.emplace_back(index, cell);
  };
  list->SetChildCount(2);
  Step();
  Engine::GameObject* first = content->GetChild(0)->gameObject();
  auto* cell = first->AddComponent<QZ::UICell>();
  list->AddCell(first->GetInstanceID(), cell);
  list->AddCell(first->GetInstanceID(), content->GetChild(1)->gameObject()->AddComponent<QZ::UICell>());

  calls.clear();
  list->RefreshViewItem();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], std::make_pair(0, cell)) << "the first registration holds";
  EXPECT_EQ(calls[1].second, nullptr);
}

TEST_F(ScrollListTest, ListWithoutContentLogsAndStops) {
  Engine::Canvas* canvas = MakeCanvas("C");
  auto* list = MakeRect("Bare", canvas->transform(), {0, 0}, {300, 400});
  bool initialised = false;
  auto* scrollList = list->gameObject()->AddComponent<ScrollList>();
  scrollList->onInitScrollList = [&] { initialised = true; };
  Step();
  EXPECT_TRUE(logs->Contains("ScrollRect Bare Has No Content, Please Check And Retry."));
  EXPECT_FALSE(initialised);
  EXPECT_NE(list->gameObject()->GetComponent<Engine::ScrollRect>(), nullptr) << "the scroll view is required";
}

}  // namespace
