/*
 * Tests two page views of different design. QZPageView shows many pages with two objects that wrap
 * round and are rendered again as they move, so its tests follow object positions, the page index
 * and the recorded renders. PageView snaps a ScrollRect to stored normalized positions, so its
 * tests check that list, the scroll position and the page index. Pointer events are passed in
 * directly, and RunFor advances the frames that the snapping needs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "runtime/ui/PageView.h"
#include "runtime/ui/QZPageView.h"

namespace {

using Engine::Vector2;
using ::testing::ElementsAre;
using ::testing::Pair;

class QZPageViewTest : public UiTesting::UiTest {
 protected:
  // A view `width` wide with the page objects "A" and "B" of the same width.
  QZ::QZPageView* MakeView(float width, int pages) {
    Engine::Canvas* canvas = MakeCanvas("C");
    auto* root = MakeRect("Pages", canvas->transform(), {0, 0}, {width, 400});
    auto* view = root->gameObject()->AddComponent<QZ::QZPageView>();
    for (const char* name : {"A", "B"}) view->m_Items.emplace_back(MakeRect(name, root, {0, 0}, {width, 400}));
    // Objects and callbacks are in place before Step, so that the view has its items and page
    // count when the first frame runs.
    view->onInitViewPage = [view, pages] { view->TotalPageNum = pages; };
    view->onItemRender = [this](int page, Engine::Transform* item) {
      renders.emplace_back(page, item->gameObject()->name());
    };
    Step();
    return view;
  }
  float X(const QZ::QZPageView* view, int item) const {
    return view->m_Items[static_cast<size_t>(item)]->localPosition().x;
  }
  static Engine::PointerEventData Pointer(Vector2 position, Vector2 delta = {}) {
    Engine::PointerEventData data;
    data.position = position;
    data.delta = delta;
    return data;
  }

  std::vector<std::pair<int, std::string>> renders;
};

TEST_F(QZPageViewTest, TwoObjectsShowFivePagesInTurnWhileDraggedLeft) {
  QZ::QZPageView* view = MakeView(100, 5);
  EXPECT_EQ(X(view, 0), 0);
  EXPECT_EQ(X(view, 1), 100);

  // MakeView itself records no render, so the list below opens with page 1 on B.
  for (int i = 0; i < 40; ++i) view->MoveItem(-10);  // four page widths
  // Each object is rendered when it wraps (the page after its neighbour's)
  // and again when it reaches the centre.
  EXPECT_THAT(renders, ElementsAre(Pair(1, "B"), Pair(2, "A"), Pair(2, "A"), Pair(3, "B"), Pair(3, "B"),
                                   Pair(4, "A"), Pair(4, "A")));
  EXPECT_EQ(view->PageIndex(), 4);
  EXPECT_FLOAT_EQ(X(view, 0), 0) << "A holds page 4 at the centre";
  EXPECT_FLOAT_EQ(X(view, 1), -100);

  // And back to the right past the start: page 0 comes from the left.
  renders.clear();
  // Ten steps make 100 units, one page width, which brings B back from -100 to the centre with
  // page 3.
  for (int i = 0; i < 10; ++i) view->MoveItem(10);
  EXPECT_EQ(view->PageIndex(), 3);
  EXPECT_THAT(renders.back(), Pair(3, "B"));
}

TEST_F(QZPageViewTest, FingerCannotDragPastTheEndsNorMoveASinglePage) {
  QZ::QZPageView* view = MakeView(100, 5);
  auto begin = Pointer({500, 500});
  view->OnBeginDrag(begin);
  auto right = Pointer({530, 500}, {30, 0});
  view->OnDrag(right);
  EXPECT_EQ(X(view, 0), 0) << "no dragging right on the first page";
  auto left = Pointer({470, 500}, {-30, 0});
  view->OnDrag(left);
  EXPECT_EQ(X(view, 0), -30);

  // With one page there is nowhere to go: the same drag leaves A at 0 and the release starts no
  // snap.
  QZ::QZPageView* single = MakeView(100, 1);
  single->OnBeginDrag(begin);
  single->OnDrag(left);
  single->OnEndDrag(left);
  EXPECT_EQ(X(single, 0), 0);
  EXPECT_FALSE(single->AutoMoving());
}

TEST_F(QZPageViewTest, ReleaseSnapsTheCentreObjectInTimeForItsDistance) {
  QZ::QZPageView* view = MakeView(100, 5);
  auto begin = Pointer({500, 500});
  view->OnBeginDrag(begin);
  auto drag = Pointer({440, 500}, {-60, 0});
  // A moves to -60 and B to 40, so B is now nearer the centre and its page becomes current before
  // the release.
  view->OnDrag(drag);
  ASSERT_EQ(view->PageIndex(), 1) << "B passed the middle";

  auto release = Pointer({440, 500});
  view->OnPointerUp(release);
  view->OnEndDrag(release);  // the second release of the same lift adds no snap
  EXPECT_TRUE(view->AutoMoving());
  RunFor(0.1);  // 40 units left take 0.4 x 0.3 s = 0.12 s
  EXPECT_TRUE(view->AutoMoving());
  RunFor(0.05);
  EXPECT_FALSE(view->AutoMoving());
  EXPECT_FLOAT_EQ(X(view, 1), 0);
  EXPECT_FLOAT_EQ(std::fabs(X(view, 0)), 100) << "the other object waits one page away, on either side";
}

TEST_F(QZPageViewTest, PageButtonsReplayASwipeAndSettleOnTheNextPage) {
  // The replayed swipe must pass half the width to change the page: at 1080 it leaves B at 1080 -
  // 692.7 = 387.3, which is inside 540.
  QZ::QZPageView* view = MakeView(1080, 5);
  view->OnUpPage();  // 692.7 units left
  EXPECT_EQ(view->PageIndex(), 1);
  RunFor(1.0);
  EXPECT_FLOAT_EQ(X(view, 1), 0);
  EXPECT_EQ(view->m_LastMove.size(), 1u) << "all moves of one frame count once";

  // Whatever the names suggest, OnUpPage goes one page on and OnDownPage one page back.
  view->OnDownPage();
  EXPECT_EQ(view->PageIndex(), 0);
  RunFor(1.0);
  EXPECT_FLOAT_EQ(X(view, 0), 0);
}

TEST(QZPageViewIndexTest, LoopIndexAndLoopDiffWrapRoundTheRing) {
  // In C++ -1 % 5 is -1, so a plain remainder would not bring negative numbers into the ring.
  EXPECT_EQ(QZ::QZPageView::LoopIndex(-1, 5), 4);
  EXPECT_EQ(QZ::QZPageView::LoopIndex(7, 5), 2);
  // The result is the shorter signed way from the first page to the second: from 0 to 4 in a ring
  // of 5 is one step back.
  EXPECT_EQ(QZ::QZPageView::LoopDiff(0, 4, 5), -1);
  EXPECT_EQ(QZ::QZPageView::LoopDiff(1, 3, 5), 2);
  EXPECT_EQ(QZ::QZPageView::LoopDiff(0, 2, 4), -2) << "a tie goes round";
}

class PageViewTest : public UiTesting::UiTest {
 protected:
  // A 500-wide scroll view whose content is `contentWidth` wide with `pages` children.
  QZ::PageView* MakePager(float contentWidth, int pages) {
    Engine::Canvas* canvas = MakeCanvas("C");
    auto* root = MakeRect("Pager", canvas->transform(), {0, 0}, {500, 300});
    content = MakeRect("Content", root, {0, 0}, {contentWidth, 300});
    for (int i = 0; i < pages; ++i) MakeRect("Page" + std::to_string(i), content, {0, 0}, {500, 300});
    scroll = root->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->vertical = false;
    auto* pager = root->gameObject()->AddComponent<QZ::PageView>();
    // Init comes last because the page positions depend on the content's width and children.
    pager->Init();
    return pager;
  }

  // Both pointers belong to the most recent MakePager call and are replaced by the next one.
  Engine::RectTransform* content = nullptr;
  Engine::ScrollRect* scroll = nullptr;
};

TEST_F(PageViewTest, PagePositionsFollowTheContentWidth) {
  // The scroll range is 2000 - 500 = 1500, so page i stands at 500 * i / 1500. The fifth would be
  // at 4/3 and is held at 1.
  EXPECT_THAT(MakePager(2000, 5)->posList, ElementsAre(0.0f, 1.0f / 3, 2.0f / 3, 1.0f, 1.0f));
  EXPECT_TRUE(logs->Contains("子预制数量：5"));
  // Content as wide as the view: nothing to scroll, no division by zero.
  EXPECT_THAT(MakePager(500, 3)->posList, ElementsAre(0.0f, 0.0f, 1.0f));
}

TEST_F(PageViewTest, PageToJumpsOrRefusesAndReleaseGlidesToTheNearestAllowedPage) {
  QZ::PageView* pager = MakePager(2000, 5);
  std::vector<int> changes;
  pager->OnPageChanged = [&](int page) { changes.push_back(page); };

  pager->pageTo(-1);
  EXPECT_TRUE(logs->Contains("页码不存在"));
  EXPECT_EQ(pager->currentPageIndex, -1);
  pager->pageTo(2);
  EXPECT_EQ(pager->currentPageIndex, 2);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 2.0f / 3, 1e-5f);

  // A fling from 2/3 to 0.6 with sensitivity 2 carries to 0.4667: page 1.
  pager->mChildCount = 5;
  // 0.6 + 2 * (0.6 - 0.6667) = 0.4667 is 0.1333 from page 1 and 0.2 from page 2. Without the
  // carry, 0.6 would fall back to page 2.
  pager->sensitivity = 2;
  Engine::PointerEventData data;
  pager->OnBeginDrag(data);
  scroll->SetHorizontalNormalizedPosition(0.6f);
  pager->OnEndDrag(data);
  RunFor(0.5);
  EXPECT_EQ(pager->currentPageIndex, 1);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f / 3, 1e-4f);
  EXPECT_THAT(changes, ElementsAre(2, 1));

  // Pages beyond mChildCount are not selected by a drag.
  pager->mChildCount = 1;
  // A release without movement at 1/3 aims at page 1 again, but with a count of 1 only index 0 is
  // allowed.
  pager->OnBeginDrag(data);
  pager->OnEndDrag(data);
  EXPECT_TRUE(logs->Contains("由于目标页码和子预制数量不匹配，不做操作：1---子预制数量：1"));
  EXPECT_EQ(pager->currentPageIndex, 1);
}

}  // namespace
