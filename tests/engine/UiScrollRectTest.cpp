/*
 * Scrolls a tall column inside a shorter view, by code and by simulated drags, and checks where
 * the content ends up. SetUp makes the content 600 units taller than the view, so its anchored y
 * runs from 0 at the top to 600 at the bottom. The drag tests pick a movement type first, then
 * press, move and release through the fixture, stepping frames where release or speed matters.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace {

using Engine::ScrollRect;
using Engine::Vector2;

// A 400 x 400 view over a 400 x 1000 column whose top starts at the view's top.
class UiScrollRect : public UiTesting::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Engine::Canvas* canvas = MakeCanvas("C");
    Engine::Image* frame = MakeImage("Scroll", canvas->transform(), {0, 0}, {400, 400});
    scroll = frame->gameObject()->AddComponent<ScrollRect>();
    Engine::RectTransform* viewport = MakeRect("Viewport", frame->transform(), {0, 0}, {0, 0});
    // Anchors at opposite corners with a zero size delta make the viewport exactly as large as its
    // 400 x 400 frame.
    viewport->SetAnchorMin({0, 0});
    viewport->SetAnchorMax({1, 1});
    viewport->gameObject()->AddComponent<Engine::RectMask2D>();
    content = MakeRect("Content", viewport, {0, 0}, {0, 1000});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    // With pivot and anchors at the top edge, y = 0 means the tops are aligned, and scrolling down
    // raises y.
    content->SetPivot({0.5f, 1});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->horizontal = false;
    scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v); });
  }

  // Presses at the view's centre and drags by `dy` pixels (past the threshold first).
  void DragBy(float dy) {
    // Leaves the pointer down, so the caller can drag on and must call Up. The first 20 pixels
    // only start the drag; the content then follows the remaining dy, so DragBy(300) moves it by
    // 300, not 320.
    Down(Screen({0, 0}));
    Move(Screen({0, dy > 0 ? 20.0f : -20.0f}));
    Move(Screen({0, dy + (dy > 0 ? 20.0f : -20.0f)}));
  }

  ScrollRect* scroll = nullptr;
  Engine::RectTransform* content = nullptr;
  std::vector<Vector2> changes;
};

TEST_F(UiScrollRect, NormalizedPositionRunsFromTopOneToBottomZero) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f);
  // y is (1 - position) * 600, so 0.25 gives 450.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 450.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  Step();
  ASSERT_FALSE(changes.empty());
  EXPECT_FLOAT_EQ(changes.back().y, 0.25f);
}

TEST_F(UiScrollRect, ClampedDragStopsAtTheEnds) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // Without inertia the content cannot glide on after release, so the steps below test the clamp
  // alone.
  scroll->inertia = false;
  DragBy(300);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300.0f);
  // Continues the same held drag far beyond the 600 available.
  Move(Screen({0, 2000}));
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f);
  Up(Screen({0, 2000}));
  Step(3);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

  DragBy(-2000);  // past the top
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
  Up(Screen({0, -2000}));
}

TEST_F(UiScrollRect, ElasticContentSpringsBackAfterOverscroll) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  DragBy(-200);  // pulls the top edge into the view
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -200.0f);  // resisted, not followed one to one
  // Released exactly where the drag ended, -200 - 20, so the release adds no movement of its own.
  Up(Screen({0, -220}));
  RunFor(2.0);
  // A tolerance is used because the spring may still be a fraction short of its rest position.
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(UiScrollRect, InertiaGlidesOnAndStopMovementHalts) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Down(Screen({0, 0}));
  Move(Screen({0, 20}));
  // A frame between the moves lets the scroll rect measure speed from the distance covered in one
  // frame.
  Step();
  Move(Screen({0, 120}));  // 100 units in one frame
  Step();
  Up(Screen({0, 120}));
  const float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 0.0f);
  Step(5);
  const float glided = content->anchoredPosition().y;
  EXPECT_GT(glided, released);
  scroll->StopMovement();
  Step(5);
  // Five more frames must not move it at all, whereas five frames glided before the stop.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, glided);
}

}  // namespace
